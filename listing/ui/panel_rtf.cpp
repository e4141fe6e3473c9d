#include "listing/ui/panel_rtf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/app_error.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "listing/linea_rtf.h"
#include "listing/ui/documento_rtf.h"

namespace zv {

namespace {

// The first part: about one screen of a listing, so that the first page
// shows at once; a document this small is read whole before the load
// returns.
constexpr size_t kPrimeraParte = 8 * 1024;
// Each later part takes about this long to read, fill and lay out, so that
// the window answers between parts; a part at most doubles the last one, so
// that one quick part (a short paragraph, a moment of an idle machine) does
// not make the next one long.
constexpr double kMsPorParte = 40;
constexpr size_t kParteMinima = 16 * 1024, kParteMaxima = 1024 * 1024;

// Qt keeps a document's text, fragments and paragraphs in three arrays that
// double with realloc as the document grows. glibc serves a large block
// from the heap once a large block has been freed (its threshold for mapping
// blocks rises with the largest freed), and there growing one means copying
// it whole into fresh pages: at tens of megabytes, a step of a quarter of a
// second in which the window does not answer, late in a large listing's
// load. With the threshold fixed, every block from this size on is mapped,
// grows by remapping its pages in place of copying them, and returns to the
// system when freed.
constexpr int kBloqueMapeado = 1024 * 1024;

void MapeaBloquesGrandes() {
#if defined(__GLIBC__)
  static std::once_flag hecho;
  std::call_once(hecho, [] { mallopt(M_MMAP_THRESHOLD, kBloqueMapeado); });
#endif
}

}  // namespace

struct PanelRtf::Relleno {
  std::unique_ptr<LectorRtfPorPartes> lector;
  QTextCursor cursor;  // at the document's end
  ContinuacionDocumento sigue;
};

PanelRtf::PanelRtf(QWidget* parent)
    : QWidget(parent), editor_(new QTextEdit(this)), temporizador_(new QTimer(this)) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(editor_);
  MapeaBloquesGrandes();
  editor_->setAcceptRichText(false);  // pasted HTML would bring what RTF cannot keep
  editor_->setObjectName(QStringLiteral("Texto"));
  Vigila(*editor_->document());
  editor_->viewport()->installEventFilter(this);
  temporizador_->setSingleShot(true);
  temporizador_->setInterval(0);
  connect(temporizador_, &QTimer::timeout, this, &PanelRtf::Continua);
}

PanelRtf::~PanelRtf() = default;

// A triple click selects a paragraph; Qt selects its block, which may hold
// several of ours (see AnadeParrafos): once Qt has, the selection is cut
// down to the paragraph clicked.
bool PanelRtf::eventFilter(QObject* o, QEvent* e) {
  if (o == editor_->viewport()) {
    if (e->type() == QEvent::MouseButtonDblClick) {
      doble_clic_.start();
    } else if (e->type() == QEvent::MouseButtonPress && doble_clic_.isValid() &&
               doble_clic_.elapsed() < QApplication::doubleClickInterval()) {
      doble_clic_.invalidate();
      const QPoint donde = static_cast<QMouseEvent*>(e)->position().toPoint();
      QMetaObject::invokeMethod(this, [this, donde] { AcotaAlParrafo(donde); }, Qt::QueuedConnection);
    }
  }
  return QWidget::eventFilter(o, e);
}

void PanelRtf::AcotaAlParrafo(QPoint donde) {
  QTextCursor sel = editor_->textCursor();
  const QTextBlock b = editor_->document()->findBlock(sel.selectionStart());
  if (!sel.hasSelection() || !b.blockFormat().boolProperty(kPropiedadLineasSonParrafos) ||
      sel.selectionStart() != b.position() || sel.selectionEnd() < b.position() + b.length() - 1)
    return;
  const QString t = b.text();
  const int en = std::clamp(editor_->cursorForPosition(donde).position() - b.position(), 0,
                            static_cast<int>(t.size()));
  const int ini = en == 0 ? 0 : static_cast<int>(t.lastIndexOf(QChar::LineSeparator, en - 1)) + 1;
  const int fin = static_cast<int>(t.indexOf(QChar::LineSeparator, en));
  if (ini == 0 && fin < 0) return;  // the block's only paragraph: Qt's selection stands
  QTextCursor c(editor_->document());
  c.setPosition(b.position() + ini);
  // With its break, as Qt takes a block's.
  c.setPosition(fin < 0 ? sel.selectionEnd() : b.position() + fin + 1, QTextCursor::KeepAnchor);
  editor_->setTextCursor(c);
}

void PanelRtf::Vigila(QTextDocument& doc) {
  connect(&doc, &QTextDocument::contentsChanged, this, [this] {
    if (!cargando_) emit Cambiado();
  });
}

// The document is filled apart from the editor and handed to it once its
// first part is in: the editor lays it out once (the first screen at once,
// the rest as Qt lays out a new document, a step at a time), never a
// second time for the cursor, which a new document already has at its
// start. Without undo: loading is nothing the user could undo.
void PanelRtf::Muestra(std::unique_ptr<LectorRtfPorPartes> lector) {
  Cancela();
  auto* doc = new QTextDocument(editor_);
  doc->setDefaultFont(editor_->document()->defaultFont());
  doc->setUndoRedoEnabled(false);
  PreparaDocumento(*doc);
  relleno_ = std::make_unique<Relleno>(Relleno{std::move(lector), QTextCursor(doc), {}});
  omitido_.clear();
  paso_ = kPrimeraParte;
  bool completo = Paso(por_partes_ ? kPrimeraParte : SIZE_MAX);
  QTextDocument* viejo = editor_->document();
  const bool propio = viejo->parent() == editor_;  // else the editor deletes its own
  cargando_ = true;
  editor_->setDocument(doc);
  cargando_ = false;
  if (propio) delete viejo;
  Vigila(*doc);
  if (completo)
    Termina();
  else {
    editor_->setReadOnly(true);
    temporizador_->start();
  }
}

bool PanelRtf::Paso(size_t bytes) const {
  Relleno& r = *relleno_;
  const std::vector<ParrafoRtf> parrafos = r.lector->Lee(bytes);
  if (!parrafos.empty()) {
    cargando_ = true;
    r.cursor.beginEditBlock();
    AnadeParrafos(r.cursor, parrafos, r.sigue);
    r.cursor.endEditBlock();
    cargando_ = false;
  }
  return r.lector->Terminado();
}

void PanelRtf::Continua() {
  if (!relleno_) return;
  // The user's cursor stays where it is (at the start unless moved).
  const QTextCursor antes = editor_->textCursor();
  QElapsedTimer t;
  t.start();
  const bool completo = Paso(paso_);
  const double ms = std::max(0.1, static_cast<double>(t.nsecsElapsed()) / 1e6);
  paso_ = std::clamp(static_cast<size_t>(static_cast<double>(paso_) * std::min(2.0, kMsPorParte / ms)),
                     kParteMinima, kParteMaxima);
  if (editor_->textCursor().position() != antes.position() && !antes.hasSelection()) {
    QTextCursor c = editor_->textCursor();
    c.setPosition(antes.position());
    editor_->setTextCursor(c);
  }
  if (completo)
    Termina();
  else
    temporizador_->start();
}

void PanelRtf::Completa() const {
  if (!relleno_) return;
  Paso(SIZE_MAX);
  Termina();
}

void PanelRtf::Termina() const {
  omitido_ = relleno_->lector->Omitido();
  relleno_.reset();
  temporizador_->stop();
  editor_->setReadOnly(solo_pedido_ || !omitido_.empty());
  editor_->document()->setUndoRedoEnabled(true);
  editor_->document()->setModified(false);
}

void PanelRtf::Cancela() {
  como_archivo_.clear();
  temporizador_->stop();
  if (!relleno_) return;
  relleno_.reset();
  editor_->document()->setUndoRedoEnabled(true);
}

bool PanelRtf::Carga(const std::string& ruta) {
  if (!como_archivo_.empty() && ruta == como_archivo_) {
    como_archivo_.clear();
    return true;
  }
  std::string bytes;
  try {
    bytes = LeeArchivo(ruta);
  } catch (const AppError& e) {
    Vacia();
    Mensaje(Msg(1652) + "\r\n" + ruta + "\r\n" + e.description(), "Zelvarin 4",
            Icono::Exclamacion);
    return false;
  }
  Muestra(std::make_unique<LectorRtfPorPartes>(std::move(bytes)));
  return true;
}

void PanelRtf::CargaBytes(std::string_view bytes) {
  Muestra(std::make_unique<LectorRtfPorPartes>(std::string(bytes)));
}

void PanelRtf::CargaComoArchivo(const std::string& ruta, std::shared_ptr<const std::string> bytes) {
  Muestra(std::make_unique<LectorRtfPorPartes>(std::move(bytes)));
  como_archivo_ = ruta;
}

void PanelRtf::MuestraTexto(const QString& texto) {
  Cancela();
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
  editor_->setReadOnly(solo_pedido_ || !omitido_.empty() || Rellenando());
}

std::string PanelRtf::Rtf() const {
  Completa();
  return EscribeRtf(*editor_->document());
}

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
  Completa();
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
  Completa();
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
