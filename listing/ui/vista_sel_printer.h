#pragma once
// Printer choice before printing a pane, and the printing itself: to the
// chosen installed printer, or to a PDF file when the system has none.
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv {

class PanelRtf;

struct ImpresoraSistema {
  QString nombre;
  QString puerto;  // the queue's location stands in for a port
  bool predeterminada = false;
};

// Where the installed printers come from: the system's (QPrinterInfo) by
// default; tests install their own list. Returns the previous source.
using FuenteImpresoras = std::function<QList<ImpresoraSistema>()>;
FuenteImpresoras FijaFuenteImpresoras(FuenteImpresoras fuente);
QList<ImpresoraSistema> ImpresorasInstaladas();

// Asks for the PDF file to print to (a save dialog by default; tests answer
// themselves). An empty answer cancels.
using PideArchivoPdf = std::function<QString(QWidget* padre)>;
PideArchivoPdf FijaPideArchivoPdf(PideArchivoPdf pide);

class frmSelPrinter : public QDialog {
  Q_OBJECT
 public:
  explicit frmSelPrinter(QWidget* parent = nullptr);

  QListWidget* LstPrinters;
  QLabel* Label1;
  QLabel* LbPort;
  QPushButton* Aceptar;
  QPushButton* Cancelar;

 private:
  void ListaImpresoras();
  void MuestraPuerto();
  void LstPrinters_Click();

  QList<ImpresoraSistema> impresoras_;
  bool llenando_ = false;
};

// The installed printer that printing uses now: the current one, else the
// system's default, else the first; an empty name when there is
// no printer at all.
QString ImpresoraDestino();

// Lets the user pick a printer and prints the pane (its selection, or all
// of it). True when something was printed.
bool ImprimeConEleccion(const PanelRtf& panel, QWidget* padre);

// Prints the pane (its selection, or all of it) on the current printer
// without asking, or to a PDF file when no printer is installed.
bool ImprimeEnImpresoraActual(const PanelRtf& panel, QWidget* padre);

}  // namespace zv
