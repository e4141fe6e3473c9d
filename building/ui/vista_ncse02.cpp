#include "building/ui/vista_ncse02.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <map>

#include "building/ui/vista_mapas.h"
#include "building/ui/mapa_zonas_qt.h"
#include "core/app_error.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/ui/idioma_qt.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {


// Hazard classes of the map's legend, ab/g (NCSE-02 Figure 2.1).
struct Clase {
  float desde;
  QColor color;
  const char* texto;
};
const Clase kClases[] = {{0.16f, QColor(200, 30, 30), "≥ 0,16"},
                         {0.12f, QColor(240, 120, 40), "0,12 – 0,16"},
                         {0.08f, QColor(250, 190, 60), "0,08 – 0,12"},
                         {0.04f, QColor(250, 235, 140), "0,04 – 0,08"},
                         {0.0f, QColor(245, 245, 235), "< 0,04"}};

QColor ColorPeligro(float ab) {
  for (const Clase& c : kClases)
    if (ab >= c.desde) return c.color;
  return kClases[4].color;
}

QImage Leyenda() {
  QImage img(111, 63, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  QFont f = p.font();
  f.setPixelSize(9);
  p.setFont(f);
  for (int i = 0; i < 5; ++i) {
    p.fillRect(2, 2 + 12 * i, 16, 10, kClases[i].color);
    p.setPen(Qt::black);
    p.drawRect(2, 2 + 12 * i, 16, 10);
    p.drawText(22, 11 + 12 * i, QString::fromUtf8(kClases[i].texto));
  }
  return img;
}

}  // namespace

FrmNCSE02::FrmNCSE02(ListaMunicipios lista, QWidget* padre)
    : QDialog(padre), datos_(std::move(lista)) {
  setWindowTitle("Mapa NCSE-02");
  setModal(true);
  prov_ = new QComboBox(this);
  prov_->setObjectName("CmbProv");
  for (const std::string& e : datos_.elementos) prov_->addItem(Q(e));
  lista_ = new QPlainTextEdit(this);
  lista_->setObjectName("RichTextBox1");
  lista_->setReadOnly(true);
  // The list's two tab stops (3195 and 3834 twips): the ab/g and K columns.
  constexpr qreal kTabAb = 213, kTabK = 256;
  QTextOption opcion = lista_->document()->defaultTextOption();
  opcion.setTabArray({kTabAb, kTabK});
  lista_->document()->setDefaultTextOption(opcion);
  QStringList lineas;
  for (const std::string& l : datos_.texto.Lineas()) lineas << Q(l);
  lista_->setPlainText(lineas.join('\n'));
  // Community headings bold red, province headings bold yellow.
  for (std::size_t n : datos_.lineasCabecera) {
    QTextCursor c(lista_->document()->findBlockByNumber(static_cast<int>(n)));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat fmt;
    fmt.setFontWeight(QFont::Bold);
    const bool provincia = c.selectedText().startsWith("Provincia de ");
    fmt.setForeground(provincia ? QColor(255, 255, 0) : QColor(255, 0, 0));
    c.mergeCharFormat(fmt);
  }
  lbabg_ = new QLabel("Lbabg", this);
  lbabg_->setObjectName("Lbabg");
  acepta_ = new QPushButton("Aceptar", this);
  acepta_->setObjectName("Acepta");
  connect(acepta_, &QPushButton::clicked, this, &QDialog::accept);

  connect(prov_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0 || i >= static_cast<int>(datos_.lineasCabecera.size())) return;
    // To the end first, so that the heading comes to the top of the box.
    lista_->moveCursor(QTextCursor::End);
    lista_->ensureCursorVisible();
    QTextCursor c(lista_->document()->findBlockByNumber(
        static_cast<int>(datos_.lineasCabecera[static_cast<std::size_t>(i)])));
    lista_->setTextCursor(c);
    lista_->ensureCursorVisible();
  });
  // Only the user's click chooses a line: the jumps move the caret too.
  lista_->viewport()->installEventFilter(this);

  const auto maximos = MaximosPorProvincia(datos_);
  auto* mapa = new QLabel(this);
  mapa->setObjectName("Image1");
  mapa->setPixmap(QPixmap::fromImage(DibujaMapa(
      ProvinciasMapa(),
      [&maximos](const ProvinciaMapa& p) {
        const auto it = maximos.find(p.nombre);
        return ColorPeligro(it == maximos.end() ? 0.0f : it->second);
      },
      437, 306)));
  auto* leyenda = new QLabel(this);
  leyenda->setObjectName("Image2");
  leyenda->setPixmap(QPixmap::fromImage(Leyenda()));

  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  auto* izq = new QVBoxLayout;
  auto* fila = new QHBoxLayout;
  fila->addWidget(Rotulo("Comunidad o Provincia:", "Label2", this));
  fila->addWidget(prov_);
  izq->addLayout(fila);
  izq->addWidget(Rotulo("Relacion de Municipios con ab/g >=0.04", "Label3", this));
  // The column headings stand over the list's own tab stops.
  auto* cabecera = new QWidget(this);
  cabecera->setObjectName("Label1");
  const int margen = static_cast<int>(lista_->document()->documentMargin()) + lista_->frameWidth();
  const int alto = QFontMetrics(cabecera->font()).height();
  cabecera->setFixedHeight(alto);
  const std::pair<const char*, int> columnas[] = {
      {"TERMINO MUNICIPAL", 0}, {"ab/g", static_cast<int>(kTabAb)}, {"K", static_cast<int>(kTabK)}};
  for (const auto& [texto, x] : columnas) {
    auto* l = new QLabel(texto, cabecera);
    l->move(margen + x, 0);
  }
  izq->addWidget(cabecera);
  izq->addWidget(lista_);
  h->addLayout(izq);
  auto* der = new QVBoxLayout;
  der->addWidget(Rotulo("Mapa de Peligrosidad Sísmica", "Label4", this));
  der->addWidget(mapa);
  auto* pie = new QHBoxLayout;
  pie->addWidget(leyenda);
  // Not the code's zone map: each province takes the largest value of its list.
  auto* nota = new QLabel("ab/g: máximo de la provincia\nen la lista de municipios", this);
  nota->setObjectName("LbNotaMapa");
  pie->addWidget(nota);
  pie->addWidget(new QLabel(QString(kCreditoMapa), this));
  der->addLayout(pie);
  der->addStretch();
  h->addLayout(der);
  v->addLayout(h);
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(Rotulo("ab/g:", "Label5", this));
  abajo->addWidget(lbabg_);
  abajo->addStretch();
  abajo->addWidget(acepta_);
  v->addLayout(abajo);
  prov_->setCurrentIndex(0);
  resize(1000, 560);
  AplicaIdiomaQt(*this, "frmNCSE02");
}

bool FrmNCSE02::eventFilter(QObject* o, QEvent* e) {
  if (o == lista_->viewport() && e->type() == QEvent::MouseButtonRelease) {
    const auto* m = static_cast<QMouseEvent*>(e);
    PulsaLinea(lista_->cursorForPosition(m->position().toPoint()).blockNumber());
  }
  return QDialog::eventFilter(o, e);
}

void FrmNCSE02::PulsaLinea(int l) {
  const auto& lineas = datos_.texto.Lineas();
  if (l < 0 || l >= static_cast<int>(lineas.size())) return;
  QTextCursor c(lista_->document()->findBlockByNumber(l));
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  {
    const QSignalBlocker b(lista_);
    lista_->setTextCursor(c);
  }
  lbabg_->setText(Q(seleccion_.Pulsa(lineas[static_cast<std::size_t>(l)])));
  if (lbabg_->text().isEmpty()) lbabg_->setText("Lbabg");
}

std::optional<EleccionMunicipio> FrmNCSE02::Eleccion() const {
  EleccionMunicipio e;
  if (!seleccion_.Acepta(e.ab, e.k)) return std::nullopt;
  return e;
}

std::optional<EleccionMunicipio> MuestraMunicipios(QWidget* padre) {
  ListaMunicipios l;
  try {
    l = LeeListaMunicipios(RutaListaMunicipios());
  } catch (const AppError&) {
    UI().MsgBox(Msg(1729), Botones::Ok, Icono::Critico, Msg(134));
    return std::nullopt;
  }
  FrmNCSE02 w(std::move(l), padre);
  if (w.exec() != QDialog::Accepted) return std::nullopt;
  return w.Eleccion();
}

}  // namespace zv
