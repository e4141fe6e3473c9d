#include "controls/ui/vista_pickers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <array>
#include <functional>

#include "controls/picker_barras.h"
#include "controls/picker_perfil.h"
#include "controls/picker_zapatas.h"
#include "core/app_error.h"
#include "core/ui/vista_formulario.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// The pickers were laid out in twips; 15 twips make a pixel at 96 dpi.
QRect Px(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

int Boton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

// A value label that opens a list or a box when pressed.
class Etiqueta : public QLabel {
 public:
  Etiqueta(QWidget* padre, const char* nombre, Qt::Alignment alin) : QLabel(padre) {
    setObjectName(nombre);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setAlignment(alin | Qt::AlignVCenter);
  }
  std::function<void(int)> alPulsar;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (alPulsar) alPulsar(Boton(e->button()));
  }
};

// Losing the focus ends an edit or a choice.
class FiltroFoco : public QObject {
 public:
  explicit FiltroFoco(std::function<void()> fin) : fin_(std::move(fin)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // A part already closed (another part was opened) has nothing to end.
    if (e->type() == QEvent::FocusOut && static_cast<QWidget*>(o)->isVisible()) fin_();
    return false;
  }

 private:
  std::function<void()> fin_;
};

QLabel* Texto(QWidget* padre, const QString& t, QRect r, Qt::Alignment alin = Qt::AlignCenter) {
  auto* l = new QLabel(t, padre);
  l->setGeometry(r);
  l->setAlignment(alin | Qt::AlignVCenter);
  return l;
}

QLineEdit* Caja(QWidget* padre, const char* nombre, QRect r, Qt::Alignment alin) {
  auto* t = new QLineEdit(padre);
  t->setObjectName(nombre);
  t->setGeometry(r);
  t->setFrame(false);
  t->setAlignment(alin);
  QFont f = t->font();
  f.setBold(true);
  t->setFont(f);
  t->hide();
  return t;
}

QListWidget* Lista(QWidget* padre, const char* nombre, QRect r,
                   const std::vector<std::string>& items) {
  auto* l = new QListWidget(padre);
  l->setObjectName(nombre);
  l->setGeometry(r);
  for (const auto& t : items) l->addItem(Q(t));
  // The lists were sized for a thin classic scroll bar: widen one to show
  // its longest item beside today's bar, never a horizontal bar under it.
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int necesita = l->sizeHintForColumn(0) + l->verticalScrollBar()->sizeHint().width() +
                       2 * l->frameWidth() + 4;
  if (necesita > r.width()) l->resize(necesita, r.height());
  l->hide();
  return l;
}

void PonTexto(QLineEdit* t, const std::string& v) {
  if (t->text() != Q(v)) t->setText(Q(v));
}

void PonLista(QListWidget* l, int fila) {
  if (fila >= 0 && fila < l->count())
    l->setCurrentRow(fila);
  else
    l->clearSelection();
}

// The frame of the three picker widgets: the container widget, and user
// actions run on the model, then shown.
class EnlacePicker : public EnlaceControl {
 public:
  EnlacePicker(Control& c, QWidget* padre) : EnlaceControl(c), w_(new QWidget(padre)) {
    w_->setObjectName(Q(c.NombreCompleto()));
    // The rows were sized for an 8-point face.
    QFont f = w_->font();
    f.setPointSizeF(8.25);
    w_->setFont(f);
  }
  QObject* Objeto() const override { return w_.data(); }

 protected:
  // Connections and filters end with the binding, which may go before its
  // widgets do.
  QObject* ctx() const { return ctx_.get(); }
  void AlPerderFoco(QWidget* x, std::function<void()> fin) {
    filtros_.push_back(std::make_unique<FiltroFoco>(std::move(fin)));
    x->installEventFilter(filtros_.back().get());
  }
  void ReflejaPropio(Aspecto a) override {
    if (a == Aspecto::Propiedad || a == Aspecto::Colores) Muestra();
  }
  virtual void Muestra() = 0;
  template <class M>
  void Actua(const char* evento, const std::function<void(M&)>& f) {
    if (Reflejando()) return;
    Usuario(evento, [&] { ActuaPicker<M>(Modelo(), f); });
    if (w_) Muestra();
  }
  template <class M>
  M& Mod() const {
    return *ModeloDe<M>(Modelo());
  }
  // An open list lies over the labels.
  void Tamano(int ancho_twips, int alto_twips, bool abierto) {
    QSize tam(ancho_twips / 15, alto_twips / 15);
    // An open list may be wider than the design gave it (see Lista).
    if (abierto)
      for (const QListWidget* l : w_->findChildren<QListWidget*>(Qt::FindDirectChildrenOnly))
        if (!l->isHidden()) tam = tam.expandedTo(QSize(l->geometry().right() + 1, tam.height()));
    w_->resize(tam);
    if (abierto) w_->raise();
  }
  QWidget* w() const { return w_.data(); }

 private:
  QPointer<QWidget> w_;
  std::unique_ptr<QObject> ctx_ = std::make_unique<QObject>();
  std::vector<std::unique_ptr<FiltroFoco>> filtros_;
};

// ------------------------------------------------------------ bar pickers

struct DisenoBarras {
  QRect num, signo, diam, barra, sep, lista_num, lista_diam;
};

DisenoBarras DisenoDe(const std::string& kind) {
  if (kind == "UCNumDiam")
    return {Px(15, 30, 225, 225), Px(240, 30, 255, 225), Px(480, 30, 270, 225), {}, {},
            Px(0, 30, 510, 1005), Px(330, 30, 510, 1005)};
  if (kind == "UCMallazo")
    return {{},
            Px(15, 15, 255, 225),
            Px(225, 15, 330, 225),
            Px(525, 15, 120, 225),
            Px(645, 15, 285, 225),
            {},
            Px(60, 0, 570, 1005)};
  return {Px(15, 30, 225, 225),  Px(240, 30, 255, 225), Px(480, 30, 300, 225),
          Px(750, 30, 120, 225), Px(870, 30, 285, 225), Px(15, 15, 300, 810),
          Px(420, 15, 525, 810)};
}

class EnlaceBarras : public EnlacePicker {
 public:
  EnlaceBarras(Control& c, QWidget* padre) : EnlacePicker(c, padre) {
    const PickerBarras& m = Mod<PickerBarras>();
    const DisenoBarras d = DisenoDe(c.Kind());
    Texto(w(), QString::fromUtf8(kSignoDiametro), d.signo);
    diam_ = new Etiqueta(w(), "LbDiam", Qt::AlignLeft);
    diam_->setGeometry(d.diam);
    diam_->alPulsar = [this](int b) {
      Actua<PickerBarras>("Click", [b](PickerBarras& p) { p.PulsaDiam(b); });
      if (lista_diam_->isVisible()) lista_diam_->setFocus();
    };
    lista_diam_ = Lista(w(), "LstDiam", d.lista_diam, m.ItemsDiam());
    Conecta(lista_diam_, [](PickerBarras& p, int i) { p.EligeDiam(i); });
    if (m.TieneNum()) {
      num_ = new Etiqueta(w(), "LbNum", Qt::AlignRight);
      num_->setGeometry(d.num);
      num_->alPulsar = [this](int b) {
        Actua<PickerBarras>("Click", [b](PickerBarras& p) { p.PulsaNum(b); });
        if (lista_num_->isVisible()) lista_num_->setFocus();
      };
      lista_num_ = Lista(w(), "LstNum", d.lista_num, m.ItemsNum());
      Conecta(lista_num_, [](PickerBarras& p, int i) { p.EligeNum(i); });
    }
    if (m.TieneSeparacion()) {
      Texto(w(), "/", d.barra);
      sep_ = new Etiqueta(w(), "LbSep", Qt::AlignLeft);
      sep_->setGeometry(d.sep);
      caja_sep_ = Caja(w(), "TxSep", d.sep, Qt::AlignLeft);
      QPalette pal = caja_sep_->palette();
      pal.setColor(QPalette::Text, Qt::red);
      caja_sep_->setPalette(pal);
      sep_->alPulsar = [this](int b) {
        Actua<PickerBarras>("Click", [b](PickerBarras& p) { p.PulsaSep(b); });
        if (caja_sep_->isVisible()) caja_sep_->setFocus();
      };
      QObject::connect(caja_sep_, &QLineEdit::textEdited, ctx(), [this](const QString& t) {
        Actua<PickerBarras>("Change", [&](PickerBarras& p) { p.EscribeSep(S(t)); });
      });
      AlPerderFoco(caja_sep_, [this] {
        Actua<PickerBarras>("LostFocus", [](PickerBarras& p) { p.SepPierdeFoco(); });
      });
    }
    Muestra();
  }

 private:
  void Conecta(QListWidget* l, void (*elige)(PickerBarras&, int)) {
    QObject::connect(l, &QListWidget::itemClicked, ctx(), [this, l, elige](QListWidgetItem* it) {
      const int fila = l->row(it);
      Actua<PickerBarras>("Click", [&](PickerBarras& p) { elige(p, fila); });
    });
    AlPerderFoco(l, [this] {
      Actua<PickerBarras>("LostFocus", [](PickerBarras& p) { p.ListaPierdeFoco(); });
    });
  }

  void Muestra() override {
    const PickerBarras& m = Mod<PickerBarras>();
    const AbiertoBarras a = m.Abierto();
    diam_->setText(Q(m.Diametro()));
    lista_diam_->setVisible(a == AbiertoBarras::ListaDiam);
    if (a == AbiertoBarras::ListaDiam) PonLista(lista_diam_, m.IndiceDiam());
    if (num_) {
      num_->setVisible(!m.NumOculto());
      num_->setText(Q(m.NumBarras()));
      lista_num_->setVisible(a == AbiertoBarras::ListaNum);
      if (a == AbiertoBarras::ListaNum) PonLista(lista_num_, m.IndiceNum());
    }
    if (sep_) {
      sep_->setText(Q(m.Separacion()));
      PonTexto(caja_sep_, m.Separacion());
      caja_sep_->setVisible(a == AbiertoBarras::CajaSep);
    }
    Tamano(m.Ancho(), m.Alto(), a == AbiertoBarras::ListaNum || a == AbiertoBarras::ListaDiam);
  }

  Etiqueta *num_ = nullptr, *diam_ = nullptr, *sep_ = nullptr;
  QListWidget *lista_num_ = nullptr, *lista_diam_ = nullptr;
  QLineEdit* caja_sep_ = nullptr;
};

// ------------------------------------------------------ footing bar picker

class EnlaceZapatas : public EnlacePicker {
 public:
  EnlaceZapatas(Control& c, QWidget* padre) : EnlacePicker(c, padre) {
    const UCZapatas& m = Mod<UCZapatas>();
    num_ = new Etiqueta(w(), "LbNum", Qt::AlignRight);
    num_->setGeometry(Px(0, 30, 300, 225));
    Texto(w(), QString::fromUtf8(kSignoDiametro), Px(270, 30, 255, 225));
    diam_ = new Etiqueta(w(), "LbDiam", Qt::AlignLeft);
    diam_->setGeometry(Px(480, 30, 300, 225));
    Texto(w(), "/", Px(750, 30, 120, 225));
    sep_ = new Etiqueta(w(), "LbSep", Qt::AlignLeft);
    sep_->setGeometry(Px(855, 30, 345, 225));
    caja_num_ = Caja(w(), "TxNum", Px(0, 30, 300, 225), Qt::AlignRight);
    caja_sep_ = Caja(w(), "TxSep", Px(885, 30, 345, 225), Qt::AlignLeft);
    lista_ = Lista(w(), "LstDiam", Px(330, 30, 540, 1005), m.ItemsDiam());

    num_->alPulsar = [this](int) {
      Actua<UCZapatas>("Click", [](UCZapatas& p) { p.PulsaNum(); });
      caja_num_->setFocus();
    };
    sep_->alPulsar = [this](int) {
      Actua<UCZapatas>("Click", [](UCZapatas& p) { p.PulsaSep(); });
      caja_sep_->setFocus();
    };
    diam_->alPulsar = [this](int b) {
      Actua<UCZapatas>("Click", [b](UCZapatas& p) { p.PulsaDiam(b); });
      if (lista_->isVisible()) lista_->setFocus();
    };
    QObject::connect(caja_num_, &QLineEdit::textEdited, ctx(), [this](const QString& t) {
      Actua<UCZapatas>("Change", [&](UCZapatas& p) { p.EscribeNum(S(t)); });
    });
    QObject::connect(caja_sep_, &QLineEdit::textEdited, ctx(), [this](const QString& t) {
      Actua<UCZapatas>("Change", [&](UCZapatas& p) { p.EscribeSep(S(t)); });
    });
    QObject::connect(lista_, &QListWidget::itemClicked, ctx(), [this](QListWidgetItem* it) {
      const int fila = lista_->row(it);
      Actua<UCZapatas>("Click", [&](UCZapatas& p) { p.EligeDiam(fila); });
    });
    for (QWidget* x : std::initializer_list<QWidget*>{caja_num_, caja_sep_, lista_})
      AlPerderFoco(x,
                   [this] { Actua<UCZapatas>("LostFocus", [](UCZapatas& p) { p.PierdeFoco(); }); });
    Muestra();
  }

 private:
  void Muestra() override {
    const UCZapatas& m = Mod<UCZapatas>();
    const AbiertoZapatas a = m.Abierto();
    num_->setText(Q(m.NumBarras()));
    diam_->setText(Q(m.Diametro()));
    sep_->setText(Q(m.Separacion()));
    PonTexto(caja_num_, m.NumBarras());
    PonTexto(caja_sep_, m.Separacion());
    caja_num_->setVisible(a == AbiertoZapatas::CajaNum);
    caja_sep_->setVisible(a == AbiertoZapatas::CajaSep);
    lista_->setVisible(a == AbiertoZapatas::ListaDiam);
    if (a == AbiertoZapatas::ListaDiam) PonLista(lista_, m.IndiceDiam());
    Tamano(1200, m.Alto(), a == AbiertoZapatas::ListaDiam);
  }

  Etiqueta *num_, *diam_, *sep_;
  QLineEdit *caja_num_, *caja_sep_;
  QListWidget* lista_;
};

// ---------------------------------------------------- steel profile picker

class Dibujo : public QWidget {
 public:
  explicit Dibujo(QWidget* padre, const char* nombre) : QWidget(padre) { setObjectName(nombre); }
  void Fija(int serie, bool doble) {
    if (serie == serie_ && doble == doble_) return;
    serie_ = serie;
    doble_ = doble;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    DibujaSeccion(p, rect().adjusted(2, 2, -2, -2), serie_, doble_);
  }

 private:
  int serie_ = -1;
  bool doble_ = false;
};

class EnlacePerfil : public EnlacePicker {
 public:
  EnlacePerfil(Control& c, QWidget* padre) : EnlacePicker(c, padre) {
    num_ = new Etiqueta(w(), "LbNum", Qt::AlignHCenter);
    num_->setGeometry(Px(0, 15, 285, 210));
    perfil_ = new Etiqueta(w(), "LbPerfil", Qt::AlignHCenter);
    perfil_->setGeometry(Px(240, 15, 480, 210));
    tam_ = new Etiqueta(w(), "LbTam", Qt::AlignHCenter);
    tam_->setGeometry(Px(720, 15, 525, 210));

    datos_ = new QWidget(w());
    datos_->setObjectName("Picture2");
    datos_->setGeometry(Px(15, 435, 1335, 765));
    const char* captions[3] = {"Ar:", "Ix:", "Iy:"};
    const char* unidades[3] = {"cm.<sup>2</sup>", "cm.<sup>4</sup>", "cm.<sup>4</sup>"};
    const char* cajas[3] = {"TxArea", "TxIx", "TxIy"};
    tecleo_ = new QWidget(w());
    tecleo_->setObjectName("PictTxt");
    tecleo_->setGeometry(Px(255, 420, 840, 885));
    QFont chica = w()->font();
    chica.setPointSizeF(6);
    for (int k = 0; k < 3; ++k) {
      Texto(datos_, captions[k], Px(0, 240 * k, 255, 225), Qt::AlignLeft);
      valores_[k] = Texto(datos_, "", Px(255, 240 * k, 780, 225), Qt::AlignRight);
      QLabel* u = Texto(datos_, unidades[k], Px(1050, 240 * k, 285, 225), Qt::AlignLeft);
      u->setTextFormat(Qt::RichText);
      u->setFont(chica);
      cajas_[k] = Caja(tecleo_, cajas[k], Px(0, 240 * k, 780, 225), Qt::AlignRight);
      cajas_[k]->show();
      QObject::connect(cajas_[k], &QLineEdit::textEdited, ctx(), [this, k](const QString& t) {
        Actua<UCPerfil>("Change", [&](UCPerfil& p) { p.EscribeDato(k, S(t)); });
      });
      QObject::connect(cajas_[k], &QLineEdit::editingFinished, ctx(), [this, k] {
        Actua<UCPerfil>("LostFocus", [k](UCPerfil& p) { p.SaleDato(k); });
      });
    }
    // The thickest plate, a fourth row of the typed mode where the host
    // reads it.
    espesor_ = new QWidget(w());
    espesor_->setObjectName("PictEsp");
    espesor_->setGeometry(Px(15, 1155, 1335, 240));
    Texto(espesor_, "e:", Px(0, 0, 255, 225), Qt::AlignLeft);
    caja_esp_ = Caja(espesor_, "TxEspMax", Px(240, 0, 780, 225), Qt::AlignRight);
    caja_esp_->show();
    caja_esp_->setToolTip(
        QString::fromUtf8("Espesor de la chapa m\xC3\xA1s gruesa (vac\xC3\xADo: 16 mm o menos)"));
    QLabel* mm = Texto(espesor_, "mm", Px(1035, 0, 285, 225), Qt::AlignLeft);
    mm->setFont(chica);
    QObject::connect(caja_esp_, &QLineEdit::textEdited, ctx(), [this](const QString& t) {
      Actua<UCPerfil>("Change", [&](UCPerfil& p) { p.EscribeEspMax(S(t)); });
    });
    dibujo_ = new Dibujo(w(), "Picture1");
    dibujo_->setGeometry(Px(1380, 15, 1140, 1260));
    general_ = new Dibujo(w(), "PictPic");
    general_->setGeometry(Px(1470, 15, 1035, 1200));
    canto_ = Caja(w(), "TxtCanto", Px(2115, 330, 435, 225), Qt::AlignHCenter);
    ancho_ = Caja(w(), "TxtAncho", Px(1635, 1035, 435, 225), Qt::AlignHCenter);
    cm_ = Texto(w(), "cm.", Px(2070, 1080, 180, 270), Qt::AlignLeft);
    cm_->setFont(chica);
    lista_perfil_ = Lista(w(), "LstPerfil", Px(240, 0, 510, 1395), UCPerfil::EntradasSerie());
    lista_tam_ = Lista(w(), "LstTam", Px(570, 0, 645, 1395), {});

    num_->alPulsar = [this](int) { Actua<UCPerfil>("Click", [](UCPerfil& p) { p.PulsaNum(); }); };
    perfil_->alPulsar = [this](int) {
      Actua<UCPerfil>("Click", [](UCPerfil& p) { p.PulsaPerfil(); });
      lista_perfil_->setFocus();
    };
    tam_->alPulsar = [this](int) {
      Actua<UCPerfil>("Click", [](UCPerfil& p) { p.PulsaTam(); });
      lista_tam_->setFocus();
    };
    QObject::connect(lista_perfil_, &QListWidget::itemClicked, ctx(), [this](QListWidgetItem* it) {
      const int fila = lista_perfil_->row(it);
      Actua<UCPerfil>("Click", [&](UCPerfil& p) { p.EligePerfil(fila); });
    });
    QObject::connect(lista_tam_, &QListWidget::itemClicked, ctx(), [this](QListWidgetItem* it) {
      const int fila = lista_tam_->row(it);
      Actua<UCPerfil>("Click", [&](UCPerfil& p) { p.EligeTam(fila); });
    });
    for (QListWidget* l : {lista_perfil_, lista_tam_})
      AlPerderFoco(l,
                   [this] { Actua<UCPerfil>("LostFocus", [](UCPerfil& p) { p.PierdeFoco(); }); });
    QObject::connect(ancho_, &QLineEdit::textEdited, ctx(), [this](const QString& t) {
      Actua<UCPerfil>("Change", [&](UCPerfil& p) { p.EscribeAncho(S(t)); });
    });
    QObject::connect(ancho_, &QLineEdit::editingFinished, ctx(),
                     [this] { Actua<UCPerfil>("LostFocus", [](UCPerfil& p) { p.SaleAncho(); }); });
    QObject::connect(canto_, &QLineEdit::textEdited, ctx(), [this](const QString& t) {
      Actua<UCPerfil>("Change", [&](UCPerfil& p) { p.EscribeCanto(S(t)); });
    });
    Muestra();
  }

 private:
  void Muestra() override {
    const UCPerfil& m = Mod<UCPerfil>();
    const bool todo = m.VerDatos() == 0;
    const bool usuario = m.Usuario();
    const bool doble = m.Num() == "2";
    num_->setText(Q(m.Num()));
    perfil_->setText(Q(m.Perfil()));
    tam_->setText(Q(m.Tamano()));
    num_->setVisible(!todo || !usuario);
    tam_->setVisible(!todo || !usuario);
    for (int k = 0; k < 3; ++k) {
      valores_[k]->setText(Q(m.Mostrado(k)));
      PonTexto(cajas_[k], m.Tecleado(k));
    }
    if (!ColorDeSistema(m.ColorFondoEdit())) {
      const std::uint32_t c = m.ColorFondoEdit();
      const QColor col(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
      for (QWidget* x :
           std::initializer_list<QWidget*>{num_, perfil_, tam_, lista_perfil_, lista_tam_, canto_,
                                           ancho_, cajas_[0], cajas_[1], cajas_[2], caja_esp_}) {
        QPalette pal = x->palette();
        pal.setColor(QPalette::Base, col);
        pal.setColor(QPalette::Window, col);
        x->setPalette(pal);
        x->setAutoFillBackground(true);
      }
    }
    PonTexto(caja_esp_, m.EspMax());
    PonTexto(canto_, m.Canto());
    PonTexto(ancho_, m.Ancho());
    datos_->setVisible(todo);
    tecleo_->setVisible(todo && usuario);
    espesor_->setVisible(todo && usuario && m.ConEspesor());
    dibujo_->setVisible(todo && !usuario);
    dibujo_->Fija(m.Serie(), doble);
    general_->setVisible(todo && usuario);
    canto_->setVisible(todo && usuario);
    ancho_->setVisible(todo && (usuario || doble));
    cm_->setVisible(ancho_->isVisible());

    std::vector<int> tams = m.TamanosLista();
    if (tams != tams_) {
      tams_ = tams;
      lista_tam_->clear();
      for (int t : tams_) lista_tam_->addItem(QString::number(t));
    }
    const AbiertoPerfil a = m.Abierto();
    lista_perfil_->setVisible(a == AbiertoPerfil::ListaPerfil);
    if (a == AbiertoPerfil::ListaPerfil) PonLista(lista_perfil_, m.Serie());
    lista_tam_->setVisible(a == AbiertoPerfil::ListaTam);
    if (a == AbiertoPerfil::ListaTam) PonLista(lista_tam_, m.IndiceTam());
    for (QWidget* l : {static_cast<QWidget*>(lista_perfil_), static_cast<QWidget*>(lista_tam_)})
      if (l->isVisible()) l->raise();
    const bool lista = a != AbiertoPerfil::Nada;
    // The compact form is the three labels, and an open list below them.
    if (todo)
      Tamano(2640, 1440, lista);
    else
      Tamano(1245, lista ? 1395 : 240, lista);
  }

  Etiqueta *num_, *perfil_, *tam_;
  QWidget *datos_, *tecleo_, *espesor_;
  QLineEdit* caja_esp_;
  std::array<QLabel*, 3> valores_{};
  std::array<QLineEdit*, 3> cajas_{};
  Dibujo *dibujo_, *general_;
  QLineEdit *canto_, *ancho_;
  QLabel* cm_;
  QListWidget *lista_perfil_, *lista_tam_;
  std::vector<int> tams_;
};

// ----------------------------------------------------------------- sketch

// One profile in r: flanges of width r.width(), depth r.height().
void Perfil(QPainter& p, const QRectF& r, int serie, bool espejo) {
  const double tf = r.height() * (serie >= 3 ? 0.09 : 0.07);
  const double tw = r.width() * (serie >= 3 ? 0.06 : 0.1);
  QPainterPath c;
  if (serie == 0) {
    // A channel: web at the back, flanges towards the open side.
    QRectF alma(espejo ? r.right() - tw : r.left(), r.top(), tw, r.height());
    c.addRect(alma);
    c.addRect(QRectF(r.left(), r.top(), r.width(), tf));
    c.addRect(QRectF(r.left(), r.bottom() - tf, r.width(), tf));
  } else {
    c.addRect(QRectF(r.left(), r.top(), r.width(), tf));
    c.addRect(QRectF(r.left(), r.bottom() - tf, r.width(), tf));
    c.addRect(QRectF(r.center().x() - tw / 2, r.top(), tw, r.height()));
  }
  p.fillPath(c.simplified(), QColor(90, 90, 110));
}

void Cota(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  const QPointF d = (b - a) / std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y()));
  const QPointF n(-d.y(), d.x());
  for (auto [punta, s] : {std::pair{a, 1.0}, std::pair{b, -1.0}}) {
    p.drawLine(punta, punta + s * d * 4 + n * 2);
    p.drawLine(punta, punta + s * d * 4 - n * 2);
  }
}

}  // namespace

void DibujaSeccion(QPainter& p, const QRect& r, int serie, bool doble) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  if (serie < 0 || serie > 5) {
    // A general section: its depth on the right, its width below.
    QRectF s(r.left() + r.width() * 0.15, r.top() + r.height() * 0.1, r.width() * 0.5,
             r.height() * 0.65);
    p.fillRect(s, QColor(180, 180, 195));
    p.drawRect(s);
    Cota(p, {s.right() + 8, s.top()}, {s.right() + 8, s.bottom()});
    Cota(p, {s.left(), s.bottom() + 8}, {s.right(), s.bottom() + 8});
    return;
  }
  const double proporcion = serie >= 3 ? 1.0 : 0.5;  // flange width over depth
  const double alto = r.height() * (doble ? 0.7 : 0.85);
  const double ancho = std::min(alto * proporcion, r.width() * (doble ? 0.4 : 0.85));
  const double arriba = r.top() + (doble ? r.height() * 0.05 : (r.height() - alto) / 2);
  if (!doble) {
    Perfil(p, QRectF(r.center().x() - ancho / 2, arriba, ancho, alto), serie, false);
    return;
  }
  const double total = ancho * 2 + r.width() * 0.08;
  const double izq = r.center().x() - total / 2;
  // Channels stand with their webs outward, flange tips facing each other.
  Perfil(p, QRectF(izq, arriba + 3, ancho, alto - 6), serie, false);
  Perfil(p, QRectF(izq + total - ancho, arriba + 3, ancho, alto - 6), serie, true);
  p.fillRect(QRectF(izq, arriba, total, 3), QColor(120, 120, 140));
  p.fillRect(QRectF(izq, arriba + alto - 3, total, 3), QColor(120, 120, 140));
  const double y = arriba + alto + 6;
  Cota(p, {izq, y}, {izq + total, y});
}

namespace {
// A picker made before RegistraPickers has no model to show.
template <class M>
void SinModelo(Control& c) {
  if (!ModeloDe<M>(c))
    throw AppError(err::InvalidProperty, c.NombreCompleto() + " se creó sin su modelo",
                   c.Form().Nombre());
}
}  // namespace

void RegistraVistasPickers() {
  RegistraPickers();
  for (const char* kind : {"UCNumDiam", "UCNumDiamSep", "UCNumDiamSep2", "UCMallazo"})
    RegistraFabrica(kind, [](Control& c, QWidget* p) -> std::unique_ptr<EnlaceControl> {
      SinModelo<PickerBarras>(c);
      return std::make_unique<EnlaceBarras>(c, p);
    });
  RegistraFabrica("UCZapatas", [](Control& c, QWidget* p) -> std::unique_ptr<EnlaceControl> {
    SinModelo<UCZapatas>(c);
    return std::make_unique<EnlaceZapatas>(c, p);
  });
  RegistraFabrica("UCPerfil", [](Control& c, QWidget* p) -> std::unique_ptr<EnlaceControl> {
    SinModelo<UCPerfil>(c);
    return std::make_unique<EnlacePerfil>(c, p);
  });
}

}  // namespace zv
