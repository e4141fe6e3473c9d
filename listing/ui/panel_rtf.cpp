#include "listing/ui/panel_rtf.h"

#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "core/app_error.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "listing/ui/documento_rtf.h"

namespace zv {

PanelRtf::PanelRtf(QWidget* parent) : QWidget(parent), editor_(new QTextEdit(this)) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(editor_);
  editor_->setAcceptRichText(false);  // pasted HTML would bring what RTF cannot keep
  editor_->setObjectName(QStringLiteral("Texto"));
  connect(editor_->document(), &QTextDocument::contentsChanged, this, [this] {
    if (!cargando_) emit Cambiado();
  });
}

void PanelRtf::Muestra(const DocumentoRtf& d) {
  cargando_ = true;
  RellenaDocumento(*editor_->document(), d);
  omitido_ = d.omitido;
  editor_->setReadOnly(solo_pedido_ || Incompleto());
  editor_->moveCursor(QTextCursor::Start);
  cargando_ = false;
}

bool PanelRtf::Carga(const std::string& ruta) {
  std::string bytes;
  try {
    bytes = LeeArchivo(ruta);
  } catch (const AppError& e) {
    Vacia();
    Mensaje(Msg(1652) + "\r\n" + ruta + "\r\n" + e.description(), "Zelvarin 4",
            Icono::Exclamacion);
    return false;
  }
  CargaBytes(bytes);
  return true;
}

void PanelRtf::CargaBytes(std::string_view bytes) { Muestra(LeeRtf(bytes)); }

void PanelRtf::MuestraTexto(const QString& texto) {
  cargando_ = true;
  editor_->document()->clear();
  editor_->setPlainText(texto);
  omitido_.clear();
  editor_->setReadOnly(solo_pedido_);
  editor_->document()->setModified(false);
  cargando_ = false;
}

void PanelRtf::Vacia() { MuestraTexto({}); }

void PanelRtf::FijaSoloLectura(bool solo) {
  solo_pedido_ = solo;
  editor_->setReadOnly(solo_pedido_ || Incompleto());
}

std::string PanelRtf::Rtf() const { return EscribeRtf(*editor_->document()); }

bool PanelRtf::Guarda(const std::string& ruta) {
  if (Incompleto()) {
    Mensaje(Msg(1651), "Zelvarin 4", Icono::Exclamacion);
    return false;
  }
  if (!GrabaArchivoConAviso(ruta, Rtf())) return false;
  editor_->document()->setModified(false);
  return true;
}

void PanelRtf::Imprime(QPagedPaintDevice& destino) const {
  const QTextCursor cur = editor_->textCursor();
  if (cur.hasSelection()) {
    QTextDocument seleccion;
    seleccion.setDefaultTextOption(editor_->document()->defaultTextOption());
    // A selection inside one paragraph would lose that paragraph's indent
    // and tab stops, and with them the listing's columns.
    QTextCursor(&seleccion).insertFragment(cur.selection());
    QTextCursor(seleccion.firstBlock())
        .setBlockFormat(editor_->document()->findBlock(cur.selectionStart()).blockFormat());
    seleccion.print(&destino);
  } else {
    editor_->document()->print(&destino);
  }
}

bool PanelRtf::IrAAncla(const QString& nombre) {
  for (QTextBlock b = editor_->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(nombre)) {
        QTextCursor c(editor_->document());
        c.setPosition(it.fragment().position());
        editor_->setTextCursor(c);
        editor_->scrollToAnchor(nombre);
        return true;
      }
  return false;
}

}  // namespace zv
