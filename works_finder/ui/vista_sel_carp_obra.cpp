/*
 * Builds the works-folder dialog: labels with the current folder, a tree of folders from "/", and
 * Cancelar/Aceptar buttons, with texts from the window pack and design fallbacks. Aceptar stores
 * the tree's current folder in elegida_ and closes only when one is selected. Cancelar clears
 * elegida_ and rejects. The tree opens on the current folder when it exists, else on the home
 * folder.
 */
#include "works_finder/ui/vista_sel_carp_obra.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/ficheros.h"
#include "works_finder/textos_vezari.h"
#include "core/ui/conversion_qt.h"

namespace zv {

FrmSelCarpObra::FrmSelCarpObra(const std::string& actual, const TextosVentana& t,
                               QWidget* parent)
    : QDialog(parent) {
  setObjectName("frmSelCarpObra");
  setWindowTitle(Q(t.Titulo("Selección de la carpeta de obras")));
  auto* v = new QVBoxLayout(this);
  auto negrita = [](QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  auto* l2 = negrita(new QLabel(Q(t.Texto("Label2", ".Caption", "Carpeta actual de obras:"))));
  l2->setObjectName("Label2");
  v->addWidget(l2);
  std::string s = actual;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  auto* lbdir = negrita(new QLabel(Q(s)));
  lbdir->setObjectName("LbDir");
  v->addWidget(lbdir);
  auto* l3 = negrita(new QLabel(Q(t.Texto("Label3", ".Caption", "Nueva carpeta de obras:"))));
  l3->setObjectName("Label3");
  v->addWidget(l3);

  modelo_ = new QFileSystemModel(this);
  // Only directories are listed, without "." and ".." entries.
  modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  modelo_->setRootPath("/");
  dire_ = new QTreeView;
  dire_->setObjectName("Dire");
  dire_->setToolTip(Q(t.Texto("Dire", ".ToolTipText", "Carpeta de trabajo")));
  dire_->setModel(modelo_);
  // Only the name column stays; the other model columns and the header are hidden.
  for (int c = 1; c < modelo_->columnCount(); ++c) dire_->hideColumn(c);
  dire_->header()->hide();
  v->addWidget(dire_, 1);

  auto* l1 = new QLabel(Q(t.Texto(
      "Label1", ".Caption",
      "Puede cambiar la ubicación de las obras. Para ello seleccione la carpeta donde desea "
      "que el programa archive las obras que se calculan.")));
  l1->setObjectName("Label1");
  l1->setWordWrap(true);
  v->addWidget(l1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  auto* cancelar = new QPushButton(Q(t.Texto("cmdCancelar", ".Caption", "Cancelar")));
  cancelar->setObjectName("cmdCancelar");
  auto* aceptar = new QPushButton(Q(t.Texto("cmdAceptar", ".Caption", "Aceptar")));
  aceptar->setObjectName("cmdAceptar");
  QFont f = aceptar->font();
  f.setBold(true);
  aceptar->setFont(f);
  aceptar->setDefault(true);
  botones->addWidget(cancelar);
  botones->addWidget(aceptar);
  v->addLayout(botones);
  // Plain text keeps paths and pack texts with '<' or '&' from being read as markup.
  for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
  resize(460, 420);

  connect(cancelar, &QPushButton::clicked, this, [this] {
    elegida_.clear();
    reject();
  });
  connect(aceptar, &QPushButton::clicked, this, [this] {
    elegida_ = RutaSeleccionada();
    // With nothing selected, Aceptar leaves the dialog open and elegida_ empty.
    if (elegida_.empty()) return;
    accept();
  });
  // A current folder that no longer exists would select nothing, so home is used instead.
  Selecciona(ExisteCarpeta(s) ? s : QDir::homePath().toStdString());
}

std::string FrmSelCarpObra::RutaSeleccionada() const {
  QModelIndex i = dire_->currentIndex();
  return i.isValid() ? modelo_->filePath(i).toStdString() : std::string();
}

void FrmSelCarpObra::Selecciona(const std::string& carpeta) {
  QModelIndex i = modelo_->index(Q(carpeta));
  // A path unknown to the model leaves the selection unchanged.
  if (!i.isValid()) return;
  dire_->setCurrentIndex(i);
  dire_->scrollTo(i);
}

}  // namespace zv

#include "moc_vista_sel_carp_obra.cpp"
