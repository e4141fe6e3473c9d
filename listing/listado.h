#pragma once
// The listings window of a work: its listings with a tick each, the pane
// that shows one of them or the general listing, assembling the general
// listing, saving its edits, opening it (or the user's annex document) with
// the desktop's program, deleting whole calculations and the legend of the
// suffixes. The logic runs on the window model; the Qt view binds it and
// supplies the pane's save and print.
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/formulario.h"
#include "listing/listado_general.h"

namespace zv {

class Listado : public Formulario {
 public:
  // What the window needs from outside: the work, and the desktop services
  // (the programs install the platform's, tests their own).
  struct Entorno {
    std::string carpeta;  // the open work
    int ehe = 2008;       // concrete code edition of the work
    std::function<std::string()> fecha = FechaPorDefecto;  // "dd-mm-yyyy"
    // Opens a document with the desktop's program; false when it could not.
    std::function<bool(const std::string& ruta)> abre;
    // Sends a file to the trash; false when it could not. Empty: the
    // program's trash (MandaPapelera).
    std::function<bool(const std::string& ruta)> papelera;
    // The pane's document saved as RTF to ruta; false when not saved (the
    // pane has told the user why).
    std::function<bool(const std::string& ruta)> guarda;
    // Prints the pane (the user picks the printer).
    std::function<void()> imprime;
    // Runs a task once the window has painted what it shows now; empty: at
    // once. The view defers to it what need not keep the user waiting.
    std::function<void(std::function<void()> tarea)> tras_pintar;
    // Shows bytes in the pane as the document at ruta before they are on
    // disk: the pane keeps them when next told to show ruta. Empty: the
    // pane reads ruta when told to.
    std::function<void(const std::string& ruta, std::shared_ptr<const std::string> bytes)>
        muestra_bytes;
    // Hands a task from a worker thread to the window's thread, where it
    // runs later (never inside the call; the call must be safe from any
    // thread). Given, the general listing is read, joined and written on a
    // worker, the window answering meanwhile; empty, all of it happens on
    // the window's thread, within the click.
    std::function<void(std::function<void()> tarea)> al_hilo_ventana;
  };

  enum class Estado {
    General,     // the general listing, editable
    Elemento,    // one element listing, read-only
    SinGeneral   // no general listing yet: a notice, read-only
  };

  explicit Listado(Entorno e);
  ~Listado() override;

  Entorno& Servicios() { return e_; }
  Estado EstadoPanel() const { return estado_; }
  // The document the pane shows ("" with the notice).
  const std::string& RutaMostrada() const { return ruta_; }
  // The real file name of each entry of Lista, in list order.
  const std::vector<std::string>& Archivos() const { return archivos_; }

  // Fills Lista from the work folder.
  void LlenaListado();
  // The window goes (the view's closing does not wait for the paint): an
  // assembling still reading the listings stops and leaves the general
  // listing on disk as it was; one assembled is written now and reported.
  // No worker is left running.
  void Cierra();
  // The window goes without being unloaded: the worker stops and is
  // joined, and nothing is written or reported.
  void Abandona();
  // A general listing is being read and joined on the worker.
  bool Mezclando() const;

 private:
  static std::string FechaPorDefecto();
  void Form_Load();
  void Chk_Click();
  void Lista_Click();
  void MuestraEntrada(int i);
  void CmListado_Click();
  void MuestraGeneral(const std::string& ruta);
  void DejaPorGrabar();
  void MuestraSinGeneral();
  void SinEntradaElegida();
  void Listar_Click();
  void GrabaGeneral();
  struct Mezcla;
  static void TrabajaMezcla(std::function<void(std::function<void()>)> avisa,
                            std::shared_ptr<Mezcla> m, std::function<void()> lista,
                            std::function<void()> grabada);
  void Mezcla_Lista(const std::shared_ptr<Mezcla>& m);
  void Mezcla_Grabada(const std::shared_ptr<Mezcla>& m);
  void ActivaEleccion(bool activa);
  void EnsenaGeneral(std::shared_ptr<const std::string> bytes, std::vector<Omitido> omitidos,
                     std::string destino);
  void TrasGrabar(bool grabado);
  void Rellena(std::vector<std::string> archivos, bool muestra_primera);
  void AbreConPrograma(const char* nombre, const std::string& falta);
  void CmElimina_Click();
  void Guardar_Click();
  void Texto_Change();
  void Command1_Click();
  void MarcaTodos(bool marca);
  std::string RutaGeneral() const;  // "" when there is none

  Entorno e_;
  Estado estado_ = Estado::SinGeneral;
  std::string ruta_;
  std::vector<std::string> archivos_;
  // The general listing last assembled while it is not on disk: its bytes
  // and the file they go to; grabar_ until its write has been tried.
  std::shared_ptr<const std::string> por_grabar_;
  std::string destino_;
  std::vector<Omitido> omitidos_;
  bool grabar_ = false;
  bool editado_ = false;  // the pane's document, since it was assembled
  // The assembling on the worker (null when none): what it was given,
  // what it made and how far it got; the worker and the window's thread
  // share it.
  std::shared_ptr<Mezcla> mezcla_;
  std::thread hilo_;
  // Tasks handed to the window's thread hold it weakly: run after the
  // model is gone, they do nothing.
  std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace zv
