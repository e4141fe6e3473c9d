/*
 * Keeps two replaceable hooks, the printer source and the PDF-path question, in function-local
 * statics. It builds a printer-choice dialog from them and prints a PanelRtf either to the
 * resolved printer or, when no printer is listed, to a PDF file. The dialog reads and writes the
 * global ImpresoraActual as the user moves through the list, and sets ImpresoraElegida from the
 * button that closed it. ImprimeConEleccion runs the dialog modally and only then prints through
 * ImprimeEnImpresoraActual, which resolves the destination with ImpresoraDestino. The PDF path
 * lays the whole document out in memory, then writes the file in one atomic replace and reports
 * failures through Mensaje.
 */
#include "listing/ui/vista_sel_printer.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <string_view>

#include "core/app_error.h"
#include "core/datos_generales.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "listing/impresion.h"
#include "listing/ui/panel_rtf.h"

namespace zv {

namespace {

// Function-local static, so the hook exists on first use whatever the order of static
// initialisation; an empty function means the system list is used.
FuenteImpresoras& Fuente() {
  static FuenteImpresoras f;
  return f;
}

PideArchivoPdf& Pide() {
  static PideArchivoPdf p;
  return p;
}

// The default source: one entry per QPrinterInfo queue, its location taken as the port, flagged
// when its name equals the system default's name.
QList<ImpresoraSistema> DelSistema() {
  QList<ImpresoraSistema> r;
  const QString def = QPrinterInfo::defaultPrinterName();
  for (const QPrinterInfo& i : QPrinterInfo::availablePrinters())
    r.append({i.printerName(), i.location(), i.printerName() == def});
  return r;
}

// The entry that stands for a PDF file when no printer is installed.
constexpr int kRolPdf = Qt::UserRole + 1;

}  // namespace

// Swaps in the new source and returns the old one so a caller can restore it; an empty function,
// as the test teardown passes, goes back to the system list.
FuenteImpresoras FijaFuenteImpresoras(FuenteImpresoras fuente) {
  FuenteImpresoras prev = std::move(Fuente());
  Fuente() = std::move(fuente);
  return prev;
}

QList<ImpresoraSistema> ImpresorasInstaladas() { return Fuente() ? Fuente()() : DelSistema(); }

PideArchivoPdf FijaPideArchivoPdf(PideArchivoPdf pide) {
  PideArchivoPdf prev = std::move(Pide());
  Pide() = std::move(pide);
  return prev;
}

// Example: current "Retirada" against {Oficina, Planta 2 (default), Plotter} matches nothing in
// the first loop, so the second returns "Planta 2". An empty list yields an empty name, which
// ImprimeEnImpresoraActual takes as "print to PDF".
QString ImpresoraDestino() {
  const QList<ImpresoraSistema> lista = ImpresorasInstaladas();
  const QString actual = QString::fromStdString(ImpresoraActual);
  for (const auto& i : lista)
    if (!actual.isEmpty() && i.nombre == actual) return i.nombre;
  for (const auto& i : lista)
    if (i.predeterminada) return i.nombre;
  return lista.isEmpty() ? QString() : lista.first().nombre;
}

frmSelPrinter::frmSelPrinter(QWidget* parent)
    : QDialog(parent),
      LstPrinters(new QListWidget(this)),
      Label1(new QLabel(QStringLiteral("La impresión se efectuará en: "), this)),
      LbPort(new QLabel(this)),
      Aceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      Cancelar(new QPushButton(QStringLiteral("Cancelar"), this)) {
  setWindowTitle(QStringLiteral("Seleccionar impresora"));
  setObjectName(QStringLiteral("frmSelPrinter"));
  LstPrinters->setObjectName(QStringLiteral("LstPrinters"));
  LbPort->setObjectName(QStringLiteral("LbPort"));
  Aceptar->setObjectName(QStringLiteral("Aceptar"));
  Cancelar->setObjectName(QStringLiteral("Cancelar"));
  // The widgets are parented to the dialog, and their object names are what findChild uses to
  // reach the buttons.
  auto* lay = new QGridLayout(this);
  lay->addWidget(LstPrinters, 0, 0, 1, 2);
  lay->addWidget(Label1, 1, 0);
  lay->addWidget(LbPort, 1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(Aceptar);
  botones->addWidget(Cancelar);
  lay->addLayout(botones, 2, 0, 1, 2);
  Aceptar->setDefault(true);
  connect(Aceptar, &QPushButton::clicked, this, [this] {
    ImpresoraElegida = true;
    accept();
  });
  connect(Cancelar, &QPushButton::clicked, this, [this] {
    ImpresoraElegida = false;
    reject();
  });
  // currentRowChanged also fires while ListaImpresoras clears and refills the list;
  // LstPrinters_Click skips those calls through llenando_, so merely opening the dialog never
  // rewrites ImpresoraActual.
  connect(LstPrinters, &QListWidget::currentRowChanged, this, [this] { LstPrinters_Click(); });
  ListaImpresoras();
}

void frmSelPrinter::ListaImpresoras() {
  llenando_ = true;
  LstPrinters->clear();
  impresoras_ = ImpresorasInstaladas();
  const QString actual = QString::fromStdString(ImpresoraActual);
  int posicion = -1;
  for (int k = 0; k < impresoras_.size(); ++k) {
    const auto& i = impresoras_[k];
    LstPrinters->addItem(i.nombre);
    // With no current name the first default is chosen, otherwise the entry with that exact name;
    // when nothing matches, posicion stays -1 and setCurrentRow(-1) leaves no row selected.
    if (posicion < 0 && (actual.isEmpty() ? i.predeterminada : i.nombre == actual)) posicion = k;
  }
  if (impresoras_.isEmpty()) {
    // Without any printer the user can still get the listing on paper
    // later, through a PDF file.
    auto* pdf = new QListWidgetItem(QString::fromStdString(Msg(1653)), LstPrinters);
    // The role marks this entry so that LstPrinters_Click never stores its label as a printer
    // name.
    pdf->setData(kRolPdf, true);
    posicion = 0;
  }
  LstPrinters->setCurrentRow(posicion);
  llenando_ = false;
  // The label follows ImpresoraDestino, not the selected row, so with no row selected it still
  // shows the fallback printer's port.
  MuestraPuerto();
}

// Writes the choice straight into the global ImpresoraActual, so it survives a later Cancelar;
// only ImpresoraElegida records which button closed the dialog.
void frmSelPrinter::LstPrinters_Click() {
  if (llenando_) return;
  const QListWidgetItem* it = LstPrinters->currentItem();
  if (!it || it->data(kRolPdf).toBool()) return;
  for (const auto& i : impresoras_)
    if (i.nombre == it->text()) {
      ImpresoraActual = i.nombre.toStdString();
      break;
    }
  MuestraPuerto();
}

void frmSelPrinter::MuestraPuerto() {
  if (impresoras_.isEmpty()) {
    LbPort->setText(QStringLiteral("PDF"));
    return;
  }
  const QString destino = ImpresoraDestino();
  QString puerto;
  for (const auto& i : impresoras_)
    if (i.nombre == destino) puerto = i.puerto;
  LbPort->setText(QString::fromStdString(PuertoVisible(puerto.toStdString())));
}

namespace {

// False when the path is empty (cancelled) or the write fails, the latter after a message. The
// ".pdf" suffix is added only in the dialog branch; a path from the installed hook is used as
// given.
bool ImprimeEnPdf(const PanelRtf& panel, QWidget* padre) {
  QString ruta;
  if (Pide()) {
    ruta = Pide()(padre);
  } else {
    // The listing belongs to the open work: offer its folder, not wherever
    // the program was started from.
    const QString carpeta = CarpetaObra.empty() ? QDir::homePath() : QString::fromStdString(CarpetaObra);
    ruta = QFileDialog::getSaveFileName(padre, QString::fromStdString(Msg(1654)), carpeta,
                                        QStringLiteral("PDF (*.pdf)"));
    if (!ruta.isEmpty() && QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".pdf");
  }
  if (ruta.isEmpty()) return false;
  // The whole document is laid out in memory and written by one atomic
  // replace, every write and the sync checked: a full disk leaves the older
  // PDF whole and with its mode, never a truncated file the printer engine
  // did not report.
  QByteArray bytes;
  {
    // The inner scope destroys the writer and the buffer before bytes is inspected, so everything
    // the writer produced is in bytes by then.
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    // The page layout and resolution are copied from a default high-resolution QPrinter, so the
    // PDF is laid out like a print on paper.
    const QPrinter modelo(QPrinter::HighResolution);
    QPdfWriter pdf(&destino);
    pdf.setResolution(modelo.resolution());
    pdf.setPageLayout(modelo.pageLayout());
    panel.Imprime(pdf);
  }
  try {
    // An empty result is reported like an unreachable path instead of being written as a
    // zero-length file.
    if (bytes.isEmpty()) throw AppError(err::PathAccess, ruta.toStdString());
    EscribeArchivoAtomico(
        ruta.toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const AppError& e) {
    Mensaje(Msg(1655) + "\r\n" + e.description(), "Zelvarin 4", Icono::Exclamacion);
    return false;
  }
  return true;
}

}  // namespace

bool ImprimeConEleccion(const PanelRtf& panel, QWidget* padre) {
  // Reset first: a dialog closed without either button, such as by Escape calling reject(), then
  // counts as cancelled.
  ImpresoraElegida = false;
  {
    // The dialog is destroyed before printing starts.
    frmSelPrinter dlg(padre);
    dlg.exec();
  }
  if (!ImpresoraElegida) return false;
  return ImprimeEnImpresoraActual(panel, padre);
}

bool ImprimeEnImpresoraActual(const PanelRtf& panel, QWidget* padre) {
  const QString destino = ImpresoraDestino();
  if (destino.isEmpty()) return ImprimeEnPdf(panel, padre);
  QPrinter pr(QPrinter::HighResolution);
  pr.setPrinterName(destino);
  panel.Imprime(pr);
  // Only an error state that the printer reports after the job counts as failure; the message
  // names the destination.
  if (pr.printerState() == QPrinter::Error) {
    Mensaje(Msg(1655) + "\r\n" + destino.toStdString(), "Zelvarin 4", Icono::Exclamacion);
    return false;
  }
  return true;
}

}  // namespace zv
