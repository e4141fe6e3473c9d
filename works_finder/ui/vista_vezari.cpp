/*
 * The works finder window is a view over logica_. Construye builds both the search-places view and
 * the results view once, and Refresca shows, hides and fills widgets from logica_'s current state.
 * User edits and ticks go straight to logica_; the refrescando_ flag keeps Refresca's own changes
 * from being passed back. Vezari starts the search and a 40 ms timer that polls AtiendeBusqueda
 * until the view leaves Buscando. Mover runs the move in one call under a wait cursor, and
 * Finalizar and closing the window both end logica_.
 */
#include "works_finder/ui/vista_vezari.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "works_finder/ui/vista_sel_carp_obra.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {

// Returns the same label, so creation and bolding fit in one expression.
QLabel* Negrita(QLabel* l) {
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// A 16x16 standard icon in a fixed 20x20 label, hidden until Refresca shows it.
QLabel* Imagen(QStyle::StandardPixmap p, const char* nombre) {
  auto* l = new QLabel;
  l->setObjectName(nombre);
  l->setPixmap(QApplication::style()->standardIcon(p).pixmap(16, 16));
  l->setFixedSize(20, 20);
  l->hide();
  return l;
}
}  // namespace

FrmVezari::FrmVezari(QWidget* parent) : QWidget(parent) {
  setObjectName("frmVezari");
  // The widget stays alive after close(), so its owner can still use it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  Construye();
  reloj_ = new QTimer(this);
  reloj_->setInterval(40);
  connect(reloj_, &QTimer::timeout, this, [this] {
    // Redraws only when AtiendeBusqueda returns true.
    if (logica_.AtiendeBusqueda()) Refresca();
    // Checked on every tick, so polling stops once the view leaves Buscando.
    if (logica_.Vista() != VistaVezari::Buscando) reloj_->stop();
  });
  // The first refresh sets visibility for the starting view; otherwise both frames would show.
  Refresca();
}

// The pack text for control/key, or the design text when the pack has none.
QString FrmVezari::T(const char* control, const char* clave, const char* diseno) const {
  return Q(logica_.Textos().Texto(control, clave, diseno));
}

void FrmVezari::Construye() {
  setWindowTitle(Q(logica_.Textos().Titulo("Vezari obras")));
  auto* v = new QVBoxLayout(this);
  auto* label2 = Negrita(new QLabel(T("Label2", ".Caption", "Búsqueda de trabajos anteriores")));
  label2->setObjectName("Label2");
  v->addWidget(label2);
  label3_ = new QLabel(
      T("Label3", ".Caption", "Ahora intentaremos localizar obras ya comprobadas."));
  label3_->setObjectName("Label3");
  v->addWidget(label3_);

  // Places view.
  fr_busca_ = new QWidget;
  fr_busca_->setObjectName("FrBusca");
  auto* vb = new QVBoxLayout(fr_busca_);
  vb->setContentsMargins(0, 0, 0, 0);
  lbinfo1_ = new QLabel(T("Lbinfo1", ".Caption",
                          "El programa buscará obras comprobadas anteriormente para llevarlas a "
                          "la carpeta que usted elija. Pulse <Vezari> para comenzar. Si no desea "
                          "efectuar ahora esta operación pulse el botón <Finalizar>."));
  lbinfo1_->setObjectName("Lbinfo1");
  lbinfo1_->setWordWrap(true);
  lbinfo1_->setTextFormat(Qt::PlainText);
  vb->addWidget(lbinfo1_);
  auto* lbbusca = new QLabel(T("LbBusca", ".Caption", "Carpetas de búsqueda:"));
  lbbusca->setObjectName("LbBusca");
  vb->addWidget(lbbusca);
  auto* g = new QGridLayout;
  lb_encontr_ = new QLabel(T("LbEncontr", ".Caption", "Encontrado"));
  lb_encontr_->setObjectName("LbEncontr");
  lb_encontr_->hide();
  g->addWidget(lb_encontr_, 0, 4);
  // Parallel name tables indexed by place number. Each holds four entries, so NumLugares must not
  // exceed four.
  const char* chk[] = {"ChMisDoc", "ChEscritorio", "ChInicio", "Chdir"};
  const char* lbs[] = {"LbMisDoc", "LbEscritorio", "LbInicio", "Label1"};
  const char* dis[] = {"Documentos", "Escritorio", "Carpeta personal", "Otra:"};
  const char* imgc[] = {"ImgChkMisD", "ImgChkEscr", "ImgChkInic", "ImgChkUser"};
  const char* imge[] = {"ImgMisD", "ImgEscr", "ImgInic", "ImgUser"};
  for (int i = 0; i < NumLugares; ++i) {
    const auto& lugar = logica_.LugaresBusqueda()[static_cast<size_t>(i)];
    auto* c = new QCheckBox;
    c->setObjectName(chk[i]);
    c->setChecked(lugar.marcado);
    ch_[static_cast<size_t>(i)] = c;
    // The checkbox and its tick image share column 0; Refresca shows the checkbox only in the
    // places view and the tick only outside it.
    img_chk_[static_cast<size_t>(i)] = Imagen(QStyle::SP_DialogApplyButton, imgc[i]);
    img_encontrado_[static_cast<size_t>(i)] = Imagen(QStyle::SP_DirOpenIcon, imge[i]);
    auto* l = new QLabel(T(lbs[i], ".Caption", dis[i]));
    l->setObjectName(lbs[i]);
    // The Otra label is not bold and has no tooltip; its path is shown and edited in txt_dir_.
    if (i != LugarOtra) {
      Negrita(l);
      l->setToolTip(Q(lugar.ruta));
    }
    lb_lugar_[static_cast<size_t>(i)] = l;
    g->addWidget(c, i + 1, 0);
    g->addWidget(img_chk_[static_cast<size_t>(i)], i + 1, 0);
    g->addWidget(l, i + 1, 1);
    g->addWidget(img_encontrado_[static_cast<size_t>(i)], i + 1, 4);
    // A toggle made while refrescando_ is set is not passed back. The one at 915 is passed,
    // because that flag is false there.
    connect(c, &QCheckBox::toggled, this, [this, i](bool b) {
      if (!refrescando_) logica_.MarcaLugar(i, b);
    });
  }
  txt_dir_ = new QLineEdit(Q(logica_.LugaresBusqueda()[LugarOtra].ruta));
  txt_dir_->setObjectName("TxtDir");
  QFont fb = txt_dir_->font();
  fb.setBold(true);
  txt_dir_->setFont(fb);
  txt_dir_->setFrame(false);
  g->addWidget(txt_dir_, LugarOtra + 1, 2);
  cmd_otra_ = new QToolButton;
  cmd_otra_->setObjectName("cmdOtra");
  cmd_otra_->setText("...");
  cmd_otra_->setToolTip(T("cmdOtra", ".ToolTipText", "Elegir otra carpeta de búsqueda"));
  g->addWidget(cmd_otra_, LugarOtra + 1, 3);
  g->setColumnStretch(2, 1);
  vb->addLayout(g);
  lb_no_ = new QLabel(T("LbNo", ".Caption",
                        "No se encontraron obras en las carpetas de búsqueda."));
  lb_no_->setObjectName("LbNo");
  lb_no_->hide();
  vb->addWidget(lb_no_);
  vb->addStretch();
  v->addWidget(fr_busca_, 1);
  // textEdited fires only for typing, not for setText, so EligeOtra passes its choice to logica_
  // itself.
  connect(txt_dir_, &QLineEdit::textEdited, this,
          [this](const QString& s) { logica_.FijaOtra(s.toStdString()); });
  connect(cmd_otra_, &QToolButton::clicked, this, &FrmVezari::EligeOtra);

  // Result view.
  fr_selecc_ = new QGroupBox(T("FrSelecc", ".Caption", "Seleccione las obras que desea mover:"));
  fr_selecc_->setObjectName("FrSelecc");
  auto* vs = new QVBoxLayout(fr_selecc_);
  lst_encontrado_ = new QListWidget;
  lst_encontrado_->setObjectName("LstEncontrado");
  lst_result_ = new QListWidget;
  lst_result_->setObjectName("LstResult");
  lst_result_->hide();
  vs->addWidget(lst_encontrado_, 1);
  vs->addWidget(lst_result_, 1);
  lb_dest_ = new QLabel(T("LbDest", ".Caption",
                          "Las obras se moverán a la carpeta de obras de Zelvarin:"));
  lb_dest_->setObjectName("LbDest");
  vs->addWidget(lb_dest_);
  auto* hd = new QHBoxLayout;
  text1_ = new QLineEdit(Q(logica_.DirectorioObras()));
  text1_->setObjectName("Text1");
  text1_->setAlignment(Qt::AlignCenter);
  text1_->setFont(fb);
  cmd_cambia_dir_ = new QToolButton;
  cmd_cambia_dir_->setObjectName("cmdCambiaDir");
  cmd_cambia_dir_->setText("...");
  cmd_cambia_dir_->setToolTip(T("cmdCambiaDir", ".ToolTipText", "Cambiar la carpeta de obras"));
  hd->addWidget(text1_, 1);
  hd->addWidget(cmd_cambia_dir_);
  vs->addLayout(hd);
  lb_info2_ = new QLabel(T("LbInfo2", ".Caption",
                           "Pulse <Mover> para llevar las obras a la carpeta seleccionada o "
                           "<Finalizar> para evitar este proceso."));
  lb_info2_->setObjectName("LbInfo2");
  lb_info2_->setWordWrap(true);
  lb_info2_->setTextFormat(Qt::PlainText);
  vs->addWidget(lb_info2_);
  v->addWidget(fr_selecc_, 1);
  // Items created with a check state in Refresca emit itemChanged, hence the guard. Rows follow
  // the order of Obras, so the row is the work's index.
  connect(lst_encontrado_, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
    if (refrescando_) return;
    logica_.MarcaObra(static_cast<size_t>(lst_encontrado_->row(it)),
                      it->checkState() == Qt::Checked);
  });
  // textEdited ignores the setText in Refresca, so the two never loop.
  connect(text1_, &QLineEdit::textEdited, this,
          [this](const QString& s) { logica_.FijaDirectorioObras(s.toStdString()); });
  connect(cmd_cambia_dir_, &QToolButton::clicked, this, &FrmVezari::CambiaDir);

  lb_aviso_ = new QLabel;
  lb_aviso_->setObjectName("LbAviso");
  lb_aviso_->setWordWrap(true);
  lb_aviso_->hide();
  v->addWidget(lb_aviso_);

  auto* hb = new QHBoxLayout;
  hb->addStretch();
  cmd_vezari_ = new QPushButton(T("cmdVezari", ".Caption", "Vezari"));
  cmd_vezari_->setObjectName("cmdVezari");
  cmd_aceptar_ = new QPushButton(T("CmdAceptar", ".Caption", "Mover"));
  cmd_aceptar_->setObjectName("CmdAceptar");
  cmd_cancela_ = new QPushButton(T("CmdCancela", ".Caption", "Finalizar"));
  cmd_cancela_->setObjectName("CmdCancela");
  hb->addWidget(cmd_vezari_);
  hb->addWidget(cmd_aceptar_);
  hb->addWidget(cmd_cancela_);
  v->addLayout(hb);
  connect(cmd_vezari_, &QPushButton::clicked, this, &FrmVezari::Vezari);
  connect(cmd_aceptar_, &QPushButton::clicked, this, &FrmVezari::Mover);
  connect(cmd_cancela_, &QPushButton::clicked, this, &FrmVezari::Finalizar);
  // Paths and pack texts are shown as they are, never read as markup.
  for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
  resize(640, 400);
}

void FrmVezari::Refresca() {
  refrescando_ = true;
  const VistaVezari vista = logica_.Vista();
  const bool lugares = vista == VistaVezari::Lugares;
  // The results frame serves both the selection and the after-move summary.
  const bool resultado = vista == VistaVezari::Resultados || vista == VistaVezari::TrasMover;
  fr_busca_->setVisible(!resultado);
  fr_selecc_->setVisible(resultado);
  for (size_t i = 0; i < ch_.size(); ++i) {
    ch_[i]->setVisible(lugares);
    // While searching a place shows its tick once reached; afterwards every
    // ticked place does.
    const bool marcado = logica_.LugaresBusqueda()[i].marcado;
    img_chk_[i]->setVisible(!lugares && (logica_.LugarBuscado()[i] ||
                                         (vista != VistaVezari::Buscando && marcado)));
    img_encontrado_[i]->setVisible(logica_.LugarConObras()[i]);
  }
  // The "Encontrado" header shows only when at least one place has works.
  lb_encontr_->setVisible(std::any_of(logica_.LugarConObras().begin(),
                                      logica_.LugarConObras().end(), [](bool b) { return b; }));
  txt_dir_->setEnabled(lugares);
  cmd_otra_->setEnabled(lugares);
  lb_no_->setVisible(vista == VistaVezari::NadaEncontrado);
  lb_aviso_->setText(Q(logica_.AvisoBusqueda()));
  lb_aviso_->setVisible(!logica_.AvisoBusqueda().empty());
  // Label3 is cleared once past the places and search views, and nothing sets it again.
  if (!lugares && vista != VistaVezari::Buscando) label3_->clear();

  cmd_vezari_->setVisible(lugares || vista == VistaVezari::Buscando);
  // While searching, the Vezari button stays visible but disabled.
  cmd_vezari_->setEnabled(lugares);
  cmd_aceptar_->setVisible(vista == VistaVezari::Resultados);

  // A list that already has as many rows as Obras is left alone, so refreshes do not undo the
  // user's ticks.
  if (vista == VistaVezari::Resultados &&
      lst_encontrado_->count() != static_cast<int>(logica_.Obras().size())) {
    lst_encontrado_->clear();
    for (const auto& o : logica_.Obras()) {
      const std::string texto =
          o.en_carpeta_obras ? o.ruta + "  " + logica_.Msg()(22) : o.ruta;
      auto* it = new QListWidgetItem(Q(texto), lst_encontrado_);
      it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
      it->setCheckState(o.marcada ? Qt::Checked : Qt::Unchecked);
    }
  }
  // Rewritten only when logica_ holds a different folder, for example after the folder dialog.
  if (text1_->text().toStdString() != logica_.DirectorioObras())
    text1_->setText(Q(logica_.DirectorioObras()));
  // After a move, the result lines replace the list, the texts switch to messages 15–17, and the
  // destination controls are locked.
  if (vista == VistaVezari::TrasMover) {
    const auto& m = logica_.Msg();
    fr_selecc_->setTitle(Q(m(15)));
    lst_encontrado_->hide();
    lst_result_->clear();
    for (const auto& l : logica_.LineasResultado()) lst_result_->addItem(Q(l));
    lst_result_->show();
    cmd_cancela_->setText(Q(m(16)));
    lb_info2_->hide();
    lb_dest_->setText(Q(m(17)));
    text1_->setEnabled(false);
    cmd_cambia_dir_->setEnabled(false);
  }
  refrescando_ = false;
}

void FrmVezari::Vezari() {
  // Passes the edit's text as shown before starting, so the search uses what the user sees.
  logica_.FijaOtra(txt_dir_->text().toStdString());
  logica_.Vezari();
  // Refreshing before the timer starts shows the Buscando view at once.
  Refresca();
  reloj_->start();
}

void FrmVezari::Mover() {
  logica_.FijaDirectorioObras(text1_->text().toStdString());
  // Both buttons are disabled and the cursor waits while logica_.Mover runs; both are re-enabled
  // before the refresh.
  cmd_aceptar_->setEnabled(false);
  cmd_cancela_->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  logica_.Mover();
  QApplication::restoreOverrideCursor();
  cmd_aceptar_->setEnabled(true);
  cmd_cancela_->setEnabled(true);
  Refresca();
}

void FrmVezari::Finalizar() {
  // The timer stops first, so AtiendeBusqueda is not called after logica_ has finished.
  reloj_->stop();
  logica_.Finalizar();
  close();
}

void FrmVezari::closeEvent(QCloseEvent* e) {
  // Closing with the window's own button also finishes logica_, unless the view is already
  // Terminado; the close is always accepted.
  if (logica_.Vista() != VistaVezari::Terminado) {
    reloj_->stop();
    logica_.Finalizar();
  }
  e->accept();
}

void FrmVezari::CambiaDir() {
  FrmSelCarpObra d(logica_.DirectorioObras(), logica_.TextosDialogo(), this);
  // The dialog is modal; its answer is passed on even when empty, which is the cancelled case.
  d.exec();
  logica_.DirectorioElegido(d.CarpetaElegida());
  Refresca();
}

void FrmVezari::EligeOtra() {
  // Opens where the user last chose, else at the works folder, never at "/".
  QString inicio = txt_dir_->text();
  // Example: with an empty edit and a works folder "/w" that does not exist, the dialog opens at
  // the home folder.
  if (inicio.isEmpty()) inicio = Q(logica_.DirectorioObras());
  if (inicio.isEmpty() || !QDir(inicio).exists()) inicio = QDir::homePath();
  QString c = QFileDialog::getExistingDirectory(this, lb_lugar_[LugarOtra]->text(), inicio,
                                                QFileDialog::ShowDirsOnly);
  // A cancelled file dialog leaves the edit and the ticks unchanged.
  if (c.isEmpty()) return;
  txt_dir_->setText(c);
  logica_.FijaOtra(c.toStdString());
  // Ticking Otra fires the toggled handler, which marks the place in logica_.
  ch_[LugarOtra]->setChecked(true);
}

}  // namespace zv

#include "moc_vista_vezari.cpp"
