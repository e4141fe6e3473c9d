/*
 * Builds the help window and keeps its pane on the model's current topic. The constructor turns
 * AyudaPrograma().menu into a menu bar and lays out the label row, the read-only RTF pane and the
 * buttons. The model's AlMostrarTema callback drives Muestra, which reloads the book only when the
 * file changes and then calls IrATema to scroll to the topic's anchor. showEvent repeats that
 * scroll once the pane has its size, and MuestraAyuda sets TemaAyuda around a modal show.
 */
#include "shell/common/ui/vista_help.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <QApplication>

#include "core/ventana_elemento.h"
#include "core/errores.h"
#include "shell/common/estado_programa.h"
#include "core/ui/pon_encima.h"
#include "listing/ui/vista_sel_printer.h"
#include "listing/ui/panel_rtf.h"
#include "shell/common/ui/paginas_rtf.h"

namespace zv {

FrmHelp::FrmHelp(QWidget* parent)
    : VistaFormulario(*new FrmHelpModelo, parent), panel_(new PanelRtf(this)) {
  ConservaModelo(this, std::unique_ptr<Formulario>(&Modelo()));
  setWindowFlag(Qt::Dialog);
  panel_->setObjectName("RichTextBox1");
  panel_->FijaSoloLectura(true);
  CierraConEscape(this);

  auto* v = new QVBoxLayout(this);
  auto* barra = new QMenuBar(this);
  v->setMenuBar(barra);
  // The counter runs across all books: if book 0 has 3 topics, they use MnuTema 0 to 2 and book 1
  // starts at 3.
  int item = 0;
  const std::vector<MenuAyuda>& temas = AyudaPrograma().menu;
  for (size_t k = 0; k < temas.size(); ++k) {
    auto* titulo = EnlazaMenu("MnuLibro", static_cast<int>(k));
    auto* menu = barra->addMenu(titulo->text());
    // Keeps the menu title in step with its action's text whenever the model changes it.
    connect(titulo, &QAction::changed, menu, [menu, titulo] { menu->setTitle(titulo->text()); });
    for (size_t i = 0; i < temas[k].items.size(); ++i)
      menu->addAction(EnlazaMenu("MnuTema", item++));
  }
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(Enlaza("Label1"));
  auto* tema = qobject_cast<QLabel*>(Enlaza("LbTema"));
  QFont f = tema->font();
  f.setBold(true);
  tema->setFont(f);
  arriba->addWidget(tema, 1);
  v->addLayout(arriba);
  v->addWidget(panel_, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (const char* b : {"Imprime", "Save", "Salir"}) botones->addWidget(Enlaza(b));
  v->addLayout(botones);
  for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
  resize(760, 560);

  Modelo().On("Imprime", Evento::Click, [this] { ImprimeEnImpresoraActual(*panel_, this); });
  Modelo().On("Save", Evento::Click, [this] {
    GuardaEnDatosUsuario(*panel_, documento_,
                         Modelo().Datos().base.empty() ? "Ayuda" : Modelo().Datos().base);
  });
  // Registered before Carga, so the topic shown while loading also reaches Muestra.
  Modelo().AlMostrarTema([this](const DatosTema& d) { Muestra(d); });
  Protege("Form_Load", [this] { Modelo().Carga(); });
}

void FrmHelp::Muestra(const DatosTema& d) {
  // The same book stays loaded when the menu moves to another of its topics.
  if (documento_.empty() || documento_ != d.fichero) {
    // Cleared before loading, so after a failed load documento_ stays empty, IrATema does nothing
    // and the next topic tries the file again.
    documento_.clear();
    if (CargaDocumento(*panel_, d.fichero)) documento_ = d.fichero;
  }
  IrATema();
}

void FrmHelp::IrATema() {
  if (documento_.empty()) return;
  // A book's first topic starts at the top, with the book's title above it.
  const auto& libro = AyudaPrograma().temas_de_libro;
  const auto temas = libro ? libro(Modelo().Datos().base) : std::vector<std::string>{};
  const bool primero = !temas.empty() && temas.front() == Modelo().TemaActual();
  // Jumps to the top both for a book's first topic and when no anchor has the topic's name.
  if (primero || !panel_->IrAAncla(QString::fromStdString(Modelo().TemaActual()))) {
    panel_->Editor()->moveCursor(QTextCursor::Start);
    panel_->Editor()->verticalScrollBar()->setValue(0);
  }
}

void FrmHelp::showEvent(QShowEvent* e) {
  VistaFormulario::showEvent(e);
  // Scrolling needs the pane's final size, known once it is shown.
  QTimer::singleShot(0, this, [this] { IrATema(); });
}

void MuestraAyuda(const std::string& tema, QWidget* padre, bool encima) {
  // The topic stands while the help is open; a panel that shows its own
  // topic (the safety coefficients) leaves its window's topic as it was.
  const std::string antes = TemaAyuda;
  TemaAyuda = tema;
  auto* w = new FrmHelp(padre);
  w->setAttribute(Qt::WA_DeleteOnClose);
  // A model that failed to load is deleted unshown, and TemaAyuda is still restored below.
  if (w->Modelo().Cargado()) {
    PonEncima(encima, w);
    MuestraModal(*w);
  } else {
    delete w;
  }
  TemaAyuda = antes;
}

void InstalaAyudaVentanas() {
  InstalaAyuda([](const std::string& tema) {
    // The active window becomes the parent, so the help opens over whichever window asked for it.
    MuestraAyuda(tema, QApplication::activeWindow(), EnPrimerPlano);
  });
}

}  // namespace zv
