#include "listing/ui/listado_vista.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "controls/ui/enlace_dibujados.h"
#include "core/errores.h"
#include "listing/ui/enlace_panel_rtf.h"
#include "listing/ui/vista_sel_printer.h"
#include "listing/ui/panel_rtf.h"

namespace zv {

namespace {

// Taking the focus with no current entry, a list makes its first entry
// current by itself; that is no choice of the user's.
class ListaMarcas : public QListWidget {
 public:
  using QListWidget::QListWidget;
  bool Enfocando() const { return enfocando_; }

 protected:
  void focusInEvent(QFocusEvent* e) override {
    enfocando_ = true;
    QListWidget::focusInEvent(e);
    enfocando_ = false;
  }

 private:
  bool enfocando_ = false;
};

}  // namespace

// The list of listings with a tick per entry: the ticks are the model's
// selection, the highlighted entry its ListIndex.
class EnlaceListaMarcas : public EnlaceControl {
 public:
  EnlaceListaMarcas(Control& c, QWidget* padre) : EnlaceControl(c), w_(new ListaMarcas(padre)) {
    w_->setObjectName(QString::fromStdString(c.NombreCompleto()));
    QObject::connect(w_, &QListWidget::itemChanged, &ctx_, [this](QListWidgetItem* it) {
      if (Reflejando() || !w_) return;
      const int fila = w_->row(it);
      if (fila < 0 || fila >= Modelo().ListCount()) return;
      if (Modelo().Selected(fila) != (it->checkState() == Qt::Checked))
        Usuario("Click", [&] { Modelo().UsuarioElige(fila); });
      if (w_) Refleja(Aspecto::Seleccion);  // the model may have refused
    });
    QObject::connect(w_, &QListWidget::currentRowChanged, &ctx_, [this](int fila) {
      if (Reflejando() || fila < 0 || fila >= Modelo().ListCount()) return;
      if (w_->Enfocando()) {
        // Put back what the model has: the pane keeps what it shows.
        QTimer::singleShot(0, &ctx_, [this] {
          if (w_) Refleja(Aspecto::ListIndex);
        });
        return;
      }
      Usuario("Click", [&] {
        if (Modelo().Enabled()) Modelo().FijaListIndex(fila);
      });
    });
  }
  QObject* Objeto() const override { return w_.data(); }

 protected:
  void ReflejaPropio(Aspecto a) override {
    if (!w_) return;
    const Control& c = Modelo();
    if (a == Aspecto::Lista) {
      // Built apart and handed over whole: thousands of entries are one
      // insertion for the view, not one each.
      w_->setUpdatesEnabled(false);
      w_->clear();
      for (const auto& t : c.Items()) {
        auto* it = new QListWidgetItem(QString::fromStdString(t));
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        it->setCheckState(c.Selected(w_->count()) ? Qt::Checked : Qt::Unchecked);
        w_->addItem(it);
      }
      w_->setUpdatesEnabled(true);
    }
    if (a == Aspecto::Seleccion)
      for (int i = 0; i < c.ListCount() && i < w_->count(); ++i)
        w_->item(i)->setCheckState(c.Selected(i) ? Qt::Checked : Qt::Unchecked);
    if (a == Aspecto::Lista || a == Aspecto::ListIndex || a == Aspecto::Seleccion) {
      w_->setCurrentRow(c.ListIndex());
      if (c.ListIndex() < 0) w_->clearSelection();
    }
  }

 private:
  QPointer<ListaMarcas> w_;
  QObject ctx_;
};

namespace {

// The crossed-out sheet shown while the work has no listing.
class Tachado : public QWidget {
 public:
  explicit Tachado(QWidget* p) : QWidget(p) { setMinimumSize(48, 60); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int lado = std::min(width(), height()) - 8;
    const QRectF hoja((width() - lado * 0.75) / 2, (height() - lado) / 2.0, lado * 0.75, lado);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    p.setBrush(palette().color(QPalette::Base));
    p.drawRect(hoja);
    for (int k = 1; k <= 4; ++k) {
      const double y = hoja.top() + hoja.height() * k / 6.0;
      p.drawLine(QPointF(hoja.left() + 6, y), QPointF(hoja.right() - 6, y));
    }
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(hoja.topLeft(), hoja.bottomRight());
    p.drawLine(hoja.topRight(), hoja.bottomLeft());
  }
};

}  // namespace

VistaListado::VistaListado(Listado::Entorno e, QWidget* parent)
    : detalle::PoseeListado(std::move(e)), VistaFormulario(*listado, parent) {
  RegistraControlesDibujados();
  RegistraPanelRtf();
  Listado::Entorno& s = listado->Servicios();
  if (!s.abre)
    s.abre = [](const std::string& ruta) {
      return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ruta)));
    };
  if (!s.guarda)
    s.guarda = [this](const std::string& ruta) { return Panel() && Panel()->Guarda(ruta); };
  if (!s.imprime)
    s.imprime = [this] {
      if (Panel()) ImprimeConEleccion(*Panel(), this);
    };
  if (!s.tras_pintar)
    s.tras_pintar = [this](std::function<void()> tarea) { TrasPintar(std::move(tarea)); };
  if (!s.al_hilo_ventana)
    s.al_hilo_ventana = [this](std::function<void()> tarea) {
      // Posted to this window's queue; the model's closing joins the
      // worker before the window is gone.
      QMetaObject::invokeMethod(
          this, [t = std::move(tarea)] { Protege("Listado_Listar_Click", t); },
          Qt::QueuedConnection);
    };
  if (!s.muestra_bytes)
    s.muestra_bytes = [this](const std::string& ruta, std::shared_ptr<const std::string> bytes) {
      if (Panel()) Panel()->CargaComoArchivo(ruta, std::move(bytes));
    };

  auto* raiz = new QHBoxLayout(this);
  auto* izq = new QVBoxLayout;
  auto* obra = new QHBoxLayout;
  obra->addWidget(Enlaza("Label3", -1, this));
  obra->addWidget(Enlaza("Label1", -1, this), 1);
  izq->addLayout(obra);
  QWidget* label2 = Enlaza("Label2", -1, this);
  if (auto* l = qobject_cast<QLabel*>(label2)) l->setWordWrap(true);
  izq->addWidget(label2);
  lista_ = std::make_unique<EnlaceListaMarcas>(listado->C("Lista"), this);
  izq->addWidget(lista_->Widget(), 1);
  izq->addWidget(Enlaza("Chk", -1, this));
  QWidget* marco = Enlaza("tachado", -1, this);
  auto* lt = new QVBoxLayout(marco);
  lt->setContentsMargins(0, 0, 0, 0);
  lt->addWidget(new Tachado(marco));
  marco->setMinimumHeight(80);
  izq->addWidget(marco);
  raiz->addLayout(izq, 1);

  auto* der = new QVBoxLayout;
  der->addWidget(Enlaza("TxListado", -1, this));
  der->addWidget(Enlaza("Texto", -1, this), 1);
  // A general listing of thousands of elements shows from its first page.
  if (PanelRtf* p = Panel()) p->FijaCargaPorPartes(true);
  auto* botones1 = new QHBoxLayout;
  for (const char* b : {"Listar", "CmListado", "Guardar", "Imprimir", "Command1"})
    botones1->addWidget(Enlaza(b, -1, this));
  auto* botones2 = new QHBoxLayout;
  for (const char* b : {"CmdListado", "CmdAnexos", "CmElimina"})
    botones2->addWidget(Enlaza(b, -1, this));
  botones2->addStretch(1);
  botones2->addWidget(Enlaza("Salir", -1, this));
  der->addLayout(botones1);
  der->addLayout(botones2);
  raiz->addLayout(der, 3);

  for (Aspecto a : {Aspecto::Lista, Aspecto::ListIndex, Aspecto::ToolTip, Aspecto::Enabled,
                    Aspecto::Colores, Aspecto::Visible})
    lista_->Refleja(a);
  resize(960, 640);
}

VistaListado::~VistaListado() {
  // Writing and its messages belong to the window's unload; here the
  // worker is only stopped, while it still has a whole window to post to.
  listado->Abandona();
}

namespace {

// Runs a task once, posted behind the first paint of a widget.
class TrasPrimeraPintura : public QObject {
 public:
  TrasPrimeraPintura(QWidget* w, QObject* contexto, std::function<void()> tarea)
      : QObject(w), contexto_(contexto), tarea_(std::move(tarea)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && tarea_) {
      QTimer::singleShot(0, contexto_, std::move(tarea_));
      tarea_ = nullptr;
      deleteLater();
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QObject* contexto_;
  std::function<void()> tarea_;
};

// A window covered or minimised may paint late or never.
constexpr int kMaxEsperaPinturaMs = 1000;

}  // namespace

void VistaListado::TrasPintar(std::function<void()> tarea) {
  auto una = std::make_shared<std::function<void()>>(std::move(tarea));
  auto corre = [una] {
    if (!*una) return;
    const std::function<void()> f = std::move(*una);
    *una = nullptr;
    Protege("Listado_Listar_Click", f);
  };
  QWidget* vista = Panel() ? Panel()->Editor()->viewport() : static_cast<QWidget*>(this);
  new TrasPrimeraPintura(vista, this, corre);
  QTimer::singleShot(kMaxEsperaPinturaMs, this, corre);
}

PanelRtf* VistaListado::Panel() const { return qobject_cast<PanelRtf*>(Widget("Texto")); }

void VistaListado::ControlCambiado(Control& c, Aspecto a) {
  if (lista_ && &c == &lista_->Modelo())
    lista_->Refleja(a);
  else
    VistaFormulario::ControlCambiado(c, a);
}

std::unique_ptr<VistaListado> CreaListado(Listado::Entorno e, QWidget* parent) {
  auto v = std::make_unique<VistaListado>(std::move(e), parent);
  Protege("Listado_Form_Load", [&] { v->Modelo().Carga(); });
  return v;
}

std::unique_ptr<VistaListado> CreaListado(const std::string& carpeta_obra, int ehe,
                                          QWidget* parent) {
  Listado::Entorno e;
  e.carpeta = carpeta_obra;
  e.ehe = ehe;
  return CreaListado(std::move(e), parent);
}

}  // namespace zv
