#pragma once
// The rich-text pane of every listing view: shows an RTF listing (or any
// RTF or text file), lets the user edit it where allowed, saves it back as
// RTF and prints it.
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QTextEdit>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "listing/lector_rtf.h"

class QPagedPaintDevice;

namespace zv {

class PanelRtf : public QWidget {
  Q_OBJECT
 public:
  explicit PanelRtf(QWidget* parent = nullptr);
  ~PanelRtf() override;

  // Loads a file (RTF, or Windows-1252 text when it does not start with
  // "{\rtf"). When it cannot be read the pane is emptied, the user is told
  // (Msg(1652)) and the answer is false.
  bool Carga(const std::string& ruta);
  // Loads RTF bytes already in memory.
  void CargaBytes(std::string_view bytes);
  // Loads the bytes that are about to become the file at ruta: the next
  // Carga of ruta keeps them instead of reading the file.
  // The bytes are shared, not copied.
  void CargaComoArchivo(const std::string& ruta, std::shared_ptr<const std::string> bytes);
  // A large document is shown from its first page while the rest is read
  // and laid out in the background, the window answering meanwhile (off:
  // every load is complete when it returns). Whatever reads the document
  // here (saving, printing, anchors) completes it first.
  void FijaCargaPorPartes(bool si) { por_partes_ = si; }
  bool Rellenando() const { return relleno_ != nullptr; }
  // Reads the rest of a document being loaded at once.
  void Completa() const;
  // A plain message in place of a document (e.g. "no general listing yet").
  void MuestraTexto(const QString& texto);
  void Vacia();

  // Whether the user may edit. A document that held content this pane does
  // not keep (pictures, objects, fields, tables...) stays read-only anyway,
  // and so does one still being loaded.
  void FijaSoloLectura(bool solo);
  bool SoloLectura() const { return editor_->isReadOnly(); }
  bool Incompleto() const {
    Completa();
    return !omitido_.empty();
  }
  const std::vector<std::string>& Omitido() const {
    Completa();
    return omitido_;
  }

  // The document as RTF.
  std::string Rtf() const;
  // Saves as RTF (atomically). Refused, with Msg(1651), for an incomplete
  // document, so that an edit here never removes what another program
  // wrote; a failed write offers Retry/Cancel. True only when written.
  bool Guarda(const std::string& ruta);

  // Prints the selection, or everything when nothing is selected.
  void Imprime(QPagedPaintDevice& destino) const;

  // Scrolls to a bookmark of the document; false when there is none.
  bool IrAAncla(const QString& nombre);

  QTextEdit* Editor() const { return editor_; }

 signals:
  // The user changed the text (not emitted while loading).
  void Cambiado();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Relleno;
  void AcotaAlParrafo(QPoint donde);
  void Muestra(std::unique_ptr<LectorRtfPorPartes> lector);
  void Cancela();
  void Vigila(QTextDocument& doc);  // the user's edits of doc become Cambiado
  bool Paso(size_t bytes) const;  // true when the document is complete
  void Termina() const;
  void Continua();

  QTextEdit* editor_;
  QTimer* temporizador_;
  bool solo_pedido_ = false;
  bool por_partes_ = false;
  // The state of a load in progress: completing it changes what the pane
  // holds, not what it shows, so the readers that take a const pane may.
  mutable bool cargando_ = false;
  mutable std::vector<std::string> omitido_;
  mutable std::unique_ptr<Relleno> relleno_;
  size_t paso_ = 0;  // bytes read per step, adapted to the time one takes
  std::string como_archivo_;  // see CargaComoArchivo
  QElapsedTimer doble_clic_;  // since the last double click, for a triple one
};

}  // namespace zv
