/*
 * Builds the main window's view over a Menu model: a menu bar from ItemsMenu, a folder tree on a
 * QFileSystemModel, and the bound lists and fields. Changes in the model reach ControlCambiado,
 * which updates the bar's submenus and the tree; choices in the tree go back to the model's Dire
 * through CarpetaElegida. reflejando_ is set while ReflejaCarpeta moves the tree, so those moves
 * are not sent back as user choices.
 */
#include "shell/ui/vista_menu.h"

#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/errores.h"
#include "core/nombres.h"
#include "shell/common/estado_programa.h"
#include "shell/items_menu.h"
#include "shell/preferencias.h"
#include "core/ui/conversion_qt.h"

namespace zv {

VistaMenu::VistaMenu(Menu& m, QWidget* parent) : VistaFormulario(m, parent), menu_(m) {
  auto* barra = new QMenuBar(this);
  for (const auto& i : ItemsMenu()) {
    // Items with an empty padre are top-level menus, keyed by lower-case name; each child item
    // must follow its parent in ItemsMenu, since operator[] on a missing name yields a null menu.
    if (*i.padre == '\0') {
      QMenu* sub = barra->addMenu(Q(m.C(i.nombre).Caption()));
      menus_[MinusculasNombre(i.nombre)] = sub;
      sub->menuAction()->setVisible(m.C(i.nombre).Visible());
      continue;
    }
    if (i.nunca) continue;  // never shown: no action at all
    menus_[MinusculasNombre(i.padre)]->addAction(EnlazaMenu(i.nombre));
  }

  auto* rejilla = new QGridLayout(this);
  rejilla->setMenuBar(barra);
  rejilla->addWidget(Enlaza("Lbtitulo"), 0, 0, 1, 2);
  rejilla->addWidget(Enlaza("LbMododePruebas"), 0, 2, 1, 2);

  rejilla->addWidget(Enlaza("Label4"), 1, 0);
  sistema_ = new QFileSystemModel(this);
  // Only directories, without . and .., are listed; the model is read-only so the tree cannot
  // rename or move folders.
  sistema_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
  sistema_->setReadOnly(true);
  arbol_ = new QTreeView(this);
  arbol_->setObjectName("Dire");
  arbol_->setModel(sistema_);
  // Only the name column stays; size, type and date are hidden.
  for (int c = 1; c < sistema_->columnCount(); ++c) arbol_->hideColumn(c);
  arbol_->header()->hide();
  arbol_->setToolTip(Q(m.C("Dire").ToolTipText()));
  rejilla->addWidget(arbol_, 2, 0, 3, 1);
  // Every change of the tree's current folder goes to CarpetaElegida.
  connect(arbol_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { CarpetaElegida(i); });

  rejilla->addWidget(Enlaza("Label1"), 1, 1);
  rejilla->addWidget(Enlaza("List1"), 2, 1, 3, 1);
  rejilla->addWidget(Enlaza("Label6"), 1, 2);
  rejilla->addWidget(Enlaza("descr"), 2, 2);
  rejilla->addWidget(Enlaza("Label2"), 3, 2);
  rejilla->addWidget(Enlaza("Outlin"), 4, 2);
  auto* tachado = Enlaza("tachado");
  tachado->setMinimumSize(24, 24);
  rejilla->addWidget(tachado, 4, 3, Qt::AlignTop);
  // The drawn buttons appear once their command (and their kind's view) exists.
  auto* botones = new QHBoxLayout;
  // A drawn button is added only when a UCButton factory exists and the model handles its Click;
  // otherwise it is left out of the row.
  for (Control* c : m.DeTipo("UCButton"))
    if (HayFabrica("UCButton") && m.TieneManejador(c->Name(), Evento::Click))
      botones->addWidget(Enlaza(c->Name(), c->Index()));
  rejilla->addLayout(botones, 5, 0, 1, 4);
  rejilla->setColumnStretch(0, 2);
  rejilla->setColumnStretch(1, 2);
  rejilla->setColumnStretch(2, 3);
  resize(900, 560);
  // ReflejaCarpeta runs last, once sistema_ and arbol_ both exist, to set the tree's root and
  // current folder from Dire.
  ReflejaCarpeta();
}

QMenu* VistaMenu::MenuDe(const std::string& nombre) const {
  // Lookup is by lower-case name, as menus_ was filled; an unknown name gives nullptr.
  auto it = menus_.find(MinusculasNombre(nombre));
  return it == menus_.end() ? nullptr : it->second;
}

void VistaMenu::ControlCambiado(Control& c, Aspecto a) {
  VistaFormulario::ControlCambiado(c, a);
  // Menu controls only touch their submenu in the bar and go no further.
  if (c.Kind() == "Menu") {
    if (QMenu* sub = MenuDe(c.Name())) {
      if (a == Aspecto::Visible) sub->menuAction()->setVisible(c.Visible());
      if (a == Aspecto::Caption) sub->setTitle(Q(c.Caption()));
    }
    return;
  }
  // A new text or property of Dire may change the root or the current folder, so both are applied
  // again.
  if (c.Name() == "Dire" && (a == Aspecto::Text || a == Aspecto::Propiedad)) ReflejaCarpeta();
  if (c.Name() == "Dire" && a == Aspecto::ToolTip) arbol_->setToolTip(Q(c.ToolTipText()));
  // Collapsed rather than hidden: a hidden tree gives up its current folder.
  if (c.Name() == "Dire" && a == Aspecto::Visible)
    arbol_->setMaximumWidth(c.Visible() ? QWIDGETSIZE_MAX : 0);
}

void VistaMenu::mouseDoubleClickEvent(QMouseEvent* e) {
  VistaFormulario::mouseDoubleClickEvent(e);
  // Shift held passes 1, otherwise 0.
  const int shift = (e->modifiers() & Qt::ShiftModifier) ? 1 : 0;
  // Protege runs the change under the event's name.
  Protege("Menu_Form_DblClick", [&] { CambiaModoPruebas(menu_, shift, ModoPruebas); });
}

void VistaMenu::ReflejaCarpeta() {
  reflejando_ = true;
  const Control& dire = menu_.C("Dire");
  // An empty Raiz property means the filesystem root "/".
  const QString raiz = Q(dire.Prop("Raiz").empty() ? "/" : dire.Prop("Raiz"));
  // The root and the tree's root index are set only when the root differs.
  if (sistema_->rootPath() != raiz) {
    sistema_->setRootPath(raiz);
    arbol_->setRootIndex(sistema_->index(raiz));
  }
  // An empty Dire leaves the current folder as it is; a path the model cannot find gives an
  // invalid index and is ignored.
  if (!dire.Text().empty()) {
    const QModelIndex i = sistema_->index(Q(dire.Text()));
    if (i.isValid()) {
      arbol_->setCurrentIndex(i);
      arbol_->scrollTo(i);
      arbol_->expand(i);
    }
  }
  reflejando_ = false;
}

void VistaMenu::CarpetaElegida(const QModelIndex& i) {
  // Moves made by ReflejaCarpeta, and invalid indexes, are ignored.
  if (reflejando_ || !i.isValid()) return;
  const std::string ruta = sistema_->filePath(i).toStdString();
  Control& dire = menu_.C("Dire");
  // A choice equal to Dire's text is dropped, so no change is raised for the folder already set.
  if (ruta == dire.Text()) return;
  Protege("Menu_Dire_Change", [&] {
    // Dire is focused before the text is written, as for a user typing into it.
    dire.Form().Enfoca(dire);
    dire.UsuarioEscribe(ruta);
  });
}

}  // namespace zv
