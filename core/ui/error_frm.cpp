#include "core/ui/error_frm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QVBoxLayout>

#include "core/ajustes.h"
#include "core/carpetas.h"
#include "core/cp1252.h"
#include "core/ficheros.h"
#include "core/globales.h"
#include "core/version.h"
#include "core/ui/pon_encima.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {
FuncionInfoSistema& InfoInstalada() {
  static FuncionInfoSistema f;
  return f;
}
}  // namespace

void InstalaInfoSistema(FuncionInfoSistema f) { InfoInstalada() = std::move(f); }

namespace {

// The window keeps its classic proportions: 3300 twips of notice, the
// details pane below, and 120 twips between them (15 twips to the pixel).
constexpr int kAncho = 500;
constexpr int kAltoAviso = 220;
constexpr int kAltoPane = 170;
constexpr int kSeparacion = 8;


QLabel* Etiqueta(const char* nombre, const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  l->setWordWrap(true);
  return l;
}

FabricaBotones& Fabrica() {
  static FabricaBotones f;
  return f;
}

QPushButton* Boton_(const char* nombre, const QString& texto, QWidget* padre) {
  const auto& f = Fabrica();
  QPushButton* b = f.crea ? f.crea(padre) : new QPushButton(padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  if (f.texto) f.texto(b, texto);
  else b->setText(texto);
  return b;
}

void AlPulsar(QPushButton* b, QObject* contexto, std::function<void()> accion) {
  const auto& f = Fabrica();
  if (f.al_pulsar) f.al_pulsar(b, contexto, std::move(accion));
  else QObject::connect(b, &QPushButton::clicked, contexto, std::move(accion));
}

void TextoBoton(QPushButton* b, const QString& texto) {
  const auto& f = Fabrica();
  if (f.texto) f.texto(b, texto);
  else b->setText(texto);
}

}  // namespace

void InstalaFabricaBotones(FabricaBotones f) { Fabrica() = std::move(f); }

std::string TextoVersionInforme(VersionPrograma v) {
  const long milesimas = v.mayor * 1000L + v.menor * 10L + v.revision;
  std::string dec = std::to_string(milesimas % 1000);
  dec.insert(0, 3 - dec.size(), '0');
  return std::to_string(milesimas / 1000) + SepDecimal + dec;
}

ErrorFrm::ErrorFrm(const std::string& proc, const AppError& e, const std::string& app_ajustes,
                   VersionPrograma version, QWidget* parent)
    : QDialog(parent) {
  setObjectName("ErrorFrm");
  setModal(true);
  // A run-time error's source is the program's name unless the code that
  // raised it named itself.
  const std::string origen =
      e.source().empty() ? QCoreApplication::applicationName().toStdString() : e.source();
  const std::string fecha =
      QDateTime::currentDateTime().toString("dd/MM/yyyy H:mm:ss").toStdString();
  // C++ has no numbered lines: the line is always 0, as for a procedure
  // that numbers none.
  corto_ = std::string(NombreProducto) + " v." + TextoVersionInforme(version) +
           "  Se produjo un error el " + fecha + "\r\n" +
           "Número: " + std::to_string(e.number()) + "\r\n" +
           "Causa: " + e.description() + "\r\n" +
           "Origen: " + origen + "\r\n" +
           "Línea: 0\r\n" + proc;
  try {
    completo_ = corto_ + (InfoInstalada() ? InfoInstalada()(CarpetaDatosUsuario()) : "");
  } catch (const std::exception&) {
    completo_ = corto_;
  }

  setWindowTitle(QString("Error Nº : %1").arg(e.number()));

  auto* aviso = new QWidget(this);
  aviso->setGeometry(0, 0, kAncho, kAltoAviso);
  auto* fila = new QHBoxLayout(aviso);
  auto* icono = new QLabel(aviso);
  icono->setObjectName("Picture1");
  icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
  icono->setAlignment(Qt::AlignTop);
  fila->addWidget(icono);
  auto* col = new QVBoxLayout;
  fila->addLayout(col, 1);
  auto* l0 = Etiqueta("Label0",
                      "La aplicación ha generado un error. Lamentamos las molestias ocasionadas.",
                      aviso);
  QFont negrita = l0->font();
  negrita.setBold(true);
  l0->setFont(negrita);
  col->addWidget(l0);
  col->addWidget(Etiqueta("Label1",
                          "Sería conveniente que tome nota detallada de la situación en que se "
                          "produjo y lo comunicase al equipo de desarrollo del programa.",
                          aviso));
  col->addWidget(Etiqueta(
      "Label2", "Si pulsa 'Guardar' se almacenarán en disco los datos relacionados con este error.",
      aviso));
  col->addWidget(Etiqueta(
      "Label3", "Si pulsa 'Reintentar' se intentará continuar con la aplicación.", aviso));
  col->addWidget(
      Etiqueta("Label4", "Pulsando 'Salir' terminará la ejecución del programa.", aviso));
  col->addStretch(1);
  auto* botones = new QHBoxLayout;
  col->addLayout(botones);
  cmd_Detail_ = Boton_("cmd_Detail", "Detalles >>", aviso);
  auto* guarda = Boton_("GuardaErr", "Guardar", aviso);
  auto* retry = Boton_("CmdRetry", "Reintentar", aviso);
  auto* ok = Boton_("cmd_Ok", "Salir", aviso);
  botones->addWidget(cmd_Detail_);
  botones->addStretch(1);
  botones->addWidget(guarda);
  botones->addWidget(retry);
  botones->addWidget(ok);

  TxDescripcion_ = new QPlainTextEdit(this);
  TxDescripcion_->setObjectName("TxDescripcion");
  TxDescripcion_->setReadOnly(true);
  TxDescripcion_->setPlainText(Q(corto_).replace("\r\n", "\n"));
  TxDescripcion_->setGeometry(kSeparacion, kAltoAviso + 1, kAncho - 2 * kSeparacion, kAltoPane);
  alto_detalles_ = kAltoPane + kSeparacion;
  setFixedSize(kAncho, kAltoAviso);

  AlPulsar(cmd_Detail_, this, [this] { Detalles(); });
  AlPulsar(guarda, this, [this] { Guardar(); });
  AlPulsar(retry, this, [this] {
    respuesta_ = Boton::Retry;
    accept();
  });
  AlPulsar(ok, this, [this] {
    respuesta_ = Boton::Ok;
    reject();
  });
  retry->setFocus();

  PonEncima(GetSetting(app_ajustes, "Preferencias", "SiempreVisible", "No") == "Si", this);
}

void ErrorFrm::Detalles() {
  detalles_abiertos_ = !detalles_abiertos_;
  if (detalles_abiertos_) {
    setFixedSize(width(), height() + alto_detalles_);
    TextoBoton(cmd_Detail_, "Detalles <<");
  } else {
    setFixedSize(width(), height() - alto_detalles_);
    TextoBoton(cmd_Detail_, "Detalles >>");
  }
}

void ErrorFrm::closeEvent(QCloseEvent* e) {
  // Closing the window is not "Reintentar": the program is to end.
  if (result() != QDialog::Accepted) respuesta_ = Boton::Ok;
  QDialog::closeEvent(e);
}

void ErrorFrm::keyPressEvent(QKeyEvent* e) {
  // Escape would close the window, and closing ends the program: only the
  // two answer buttons (or the close box) give an answer.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

QImage ErrorFrm::Captura() const {
  QList<QWidget*> ventanas;
  QRect total;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == this || !w->isVisible() || w->isMinimized()) continue;
    ventanas.append(w);
    total = total.united(w->geometry());
  }
  if (ventanas.isEmpty()) return const_cast<ErrorFrm*>(this)->grab().toImage();
  QImage img(total.size(), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  for (QWidget* w : ventanas) p.drawPixmap(w->geometry().topLeft() - total.topLeft(), w->grab());
  p.end();
  return img;
}

bool ErrorFrm::Guardar() {
  const std::string carpeta = CarpetaDatosUsuario();
  std::string problema;
  try {
    if (carpeta.empty() || !QDir().mkpath(Q(carpeta)))
      throw AppError(err::PathNotFound, "No se puede crear la carpeta " + carpeta);
    QSaveFile bmp(Q(carpeta + "/Error.bmp"));
    if (!bmp.open(QIODevice::WriteOnly) || !Captura().save(&bmp, "BMP") || !bmp.commit())
      throw AppError(err::PathAccess, "Error.bmp: " + bmp.errorString().toStdString());
    const std::string guiones(57, '-');
    EscribeArchivoAtomico(carpeta + "/Error.txt",
                          Utf8ACp1252(guiones + "\r\n" + completo_ + "\r\n" + guiones + "\r\n"));
  } catch (const std::exception& e) {
    problema = e.what();
  }
  try {
    if (problema.empty()) {
      UI().MsgBox("Se han almacenado los ficheros 'Error.txt' y 'Error.bmp' \r\nen la carpeta " +
                      carpeta + ". Si desea comunicarnos este error \r\n"
                      "comprimalos y envíelos por e-mail, para poder estudiarlo.",
                  Botones::Ok, Icono::Informacion, "");
    } else {
      UI().MsgBox("No se han podido guardar los ficheros 'Error.txt' y 'Error.bmp' en la "
                  "carpeta " + carpeta + ".\r\n" + problema,
                  Botones::Ok, Icono::Exclamacion, "");
    }
  } catch (const std::exception&) {
    // No way to tell the user; the window stays up for the answer all the same.
  }
  return problema.empty();
}

}  // namespace zv
