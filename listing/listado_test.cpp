#include "listing/listado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>

#include "core/ficheros.h"
#include "core/idioma_form.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/panel_archivo.h"
#include "core/papelera_obra.h"
#include "core/rutas.h"
#include "core/tipos_elemento.h"
#include "listing/listado_general.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using prueba::kCab;
using Tipo = Interaccion_Registro::Tipo;

// The desktop and the pane, as the test sees them.
struct Servicios {
  std::vector<std::string> abiertos, papelera, guardados;
  int impresiones = 0;
  bool abre_ok = true, papelera_ok = true, guarda_ok = true;
};

// The window's thread as a test drives it: what the worker hands over
// waits here until the test runs it.
class ColaVentana {
 public:
  std::function<void(std::function<void()>)> Servicio() {
    return [this](std::function<void()> t) {
      {
        std::lock_guard<std::mutex> l(m_);
        cola_.push_back(std::move(t));
      }
      cv_.notify_all();
    };
  }
  // Runs the next task, waiting for the worker to hand it over.
  bool CorreSiguiente() {
    std::function<void()> t;
    {
      std::unique_lock<std::mutex> l(m_);
      if (!cv_.wait_for(l, std::chrono::seconds(20), [&] { return !cola_.empty(); })) return false;
      t = std::move(cola_.front());
      cola_.pop_front();
    }
    t();
    return true;
  }
  void CorrePendientes() {
    for (;;) {
      std::function<void()> t;
      {
        std::lock_guard<std::mutex> l(m_);
        if (cola_.empty()) return;
        t = std::move(cola_.front());
        cola_.pop_front();
      }
      t();
    }
  }
  size_t Pendientes() {
    std::lock_guard<std::mutex> l(m_);
    return cola_.size();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> cola_;
};

class ListadoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::MensajesDePrueba();
    for (int n : {165, 212, 213, 214, 215, 236, 237, 238, 246, 247, 248, 900, 901, 902, 1770,
                  1771, 1772, 1773, 1774, 1775, 1776, 1777})
      Msg(n) = "M" + std::to_string(n);
    // The program's trash, as the programs install it at start.
    previa_ = InstalaPapelera([this](const std::string& r) {
      if (!s_.papelera_ok) return false;
      s_.papelera.push_back(NombreDeRuta(r));
      return fs::remove(r);
    });
  }
  void TearDown() override { InstalaPapelera(previa_); }

  std::unique_ptr<Listado> Abre(const CarpetaTemporal& d, int ehe = 2008) {
    Listado::Entorno e;
    e.carpeta = d.ruta();
    e.ehe = ehe;
    e.fecha = [] { return std::string("05-03-2026"); };
    e.abre = [this](const std::string& r) {
      s_.abiertos.push_back(r);
      return s_.abre_ok;
    };
    e.guarda = [this](const std::string& r) {
      s_.guardados.push_back(r);
      return s_.guarda_ok;
    };
    e.imprime = [this] { ++s_.impresiones; };
    auto f = std::make_unique<Listado>(std::move(e));
    f->Carga();
    return f;
  }

  static std::vector<std::string> Archivos(const CarpetaTemporal& d) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(d.ruta())) r.push_back(e.path().filename());
    std::sort(r.begin(), r.end());
    return r;
  }
  static std::vector<int> Marcados(Listado& f) {
    std::vector<int> r;
    for (int i = 0; i < f["Lista"].ListCount(); ++i)
      if (f["Lista"].Selected(i)) r.push_back(i);
    return r;
  }

  Servicios s_;
  FuncionPapelera previa_;
};

TEST_F(ListadoTest, AWorkWithoutListingsShowsTheNoticeAndDisablesTheList) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  d.Crea("DATOS.~CE", "x");
  auto f = Abre(d);
  EXPECT_TRUE((*f)["tachado"].Visible());
  for (const char* c : {"Listar", "Lista", "CmElimina"}) EXPECT_FALSE((*f)[c].Enabled()) << c;
  EXPECT_EQ(f->EstadoPanel(), Listado::Estado::SinGeneral);
  EXPECT_EQ((*f)["Texto"].Text(), "M237");
  EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), "");
  EXPECT_TRUE((*f)["Texto"].Locked());
  EXPECT_TRUE((*f)["CmListado"].Visible());
  EXPECT_FALSE((*f)["CmListado"].Enabled());
  EXPECT_FALSE((*f)["Guardar"].Visible());
  EXPECT_FALSE((*f)["TxListado"].Visible());
  EXPECT_TRUE((*f)["Salir"].Enabled());
  EXPECT_EQ((*f)["Label1"].Caption(), AcortaRuta(d.ruta(), 55));
  // The window's section of the language pack applies to its end.
  EXPECT_EQ(CargaIdiomaForm(*f), 0);
  EXPECT_EQ((*f)["CmListado"].Caption(), "Listado general");

  (*f)["Listar"].FijaEnabled(true).UsuarioPulsa();
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, "M248");
  EXPECT_EQ(rec->registros()[0].titulo, "M165");
  EXPECT_EQ(rec->registros()[0].icono, Icono::Exclamacion);
  EXPECT_FALSE(ExisteArchivo(d / "listado.rtf"));
}

TEST_F(ListadoTest, OpensOnTheGeneralListingFoundIgnoringCaseOrCopiedFromTheOldText) {
  GrabadoraInstalada rec;
  struct {
    std::vector<std::pair<std::string, std::string>> archivos;
    const char* mostrado;      // the general listing the pane shows
    const char* txt_copiado;   // bytes expected in "listado.rtf" when copied
  } casos[] = {
      {{{"listado.txt", kCab + "\r\nviejo\r\n}\r\n"}}, "listado.rtf", "viejo"},
      {{{"LISTADO.RTF", kCab + "\r\nactual\r\n}\r\n"}, {"listado.txt", "viejo"}},
       "LISTADO.RTF", nullptr},
      // Two spellings: the program's own is the one shown and written.
      {{{"listado.rtf", kCab + "\r\nb\r\n}\r\n"}, {"Listado.rtf", kCab + "\r\na\r\n}\r\n"}},
       "listado.rtf", nullptr},
      // Two other spellings: the first in byte order.
      {{{"LISTADO.rtf", kCab + "\r\nb\r\n}\r\n"}, {"Listado.rtf", kCab + "\r\na\r\n}\r\n"}},
       "LISTADO.rtf", nullptr},
  };
  for (const auto& c : casos) {
    CarpetaTemporal d;
    prueba::CreaObraDePrueba(d);
    for (const auto& [n, b] : c.archivos) d.Crea(n, b);
    auto f = Abre(d);
    EXPECT_EQ(f->EstadoPanel(), Listado::Estado::General) << c.mostrado;
    EXPECT_EQ(f->RutaMostrada(), d / c.mostrado);
    EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), d / c.mostrado);
    EXPECT_FALSE((*f)["Texto"].Locked());
    EXPECT_EQ((*f)["Lista"].ListIndex(), -1);
    EXPECT_TRUE((*f)["CmListado"].Enabled());
    EXPECT_FALSE((*f)["CmListado"].Visible());
    EXPECT_TRUE((*f)["Guardar"].Visible());
    EXPECT_FALSE((*f)["Guardar"].Enabled());
    EXPECT_TRUE((*f)["TxListado"].Visible());
    EXPECT_FALSE((*f)["tachado"].Visible());
    if (c.txt_copiado) {
      EXPECT_NE(LeeArchivo(d / "listado.rtf").find(c.txt_copiado), std::string::npos);
      EXPECT_TRUE(ExisteArchivo(d / "listado.txt"));  // the old file stays
    } else if (std::string(c.mostrado) == "LISTADO.RTF") {
      EXPECT_FALSE(ExisteArchivo(d / "listado.rtf"));  // one general listing, not two
    }
    // Every listing, by its entry, all ticked.
    std::vector<std::string> entradas;
    for (const auto& a : ArchivosListado(d.ruta())) entradas.push_back(disk2lista(a));
    EXPECT_EQ((*f)["Lista"].Items(), entradas);
    EXPECT_EQ(Marcados(*f).size(), entradas.size());
    EXPECT_EQ((*f)["Chk"].Value(), 1);
    EXPECT_TRUE(rec->registros().empty());
    (*f)["Listar"].UsuarioPulsa();
    EXPECT_EQ(f->RutaMostrada(), d / c.mostrado);
    EXPECT_NE(LeeArchivo(d / c.mostrado).find("Programa: Zelvarin 4"), std::string::npos);
    rec->Limpia();
  }
}

TEST_F(ListadoTest, TickingAllViewingAnEntryAndComingBack) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  auto f = Abre(d);
  // Without a general listing the notice stays, and no entry is chosen.
  EXPECT_EQ(f->EstadoPanel(), Listado::Estado::SinGeneral);
  EXPECT_EQ((*f)["Lista"].ListIndex(), -1);
  EXPECT_EQ((*f)["Lista"].List(0), "CE: Datos generales");
  EXPECT_EQ((*f)["Lista"].List(1), "CE: Descripción de la obra");

  Control& chk = (*f)["Chk"];
  chk.UsuarioPulsa();
  EXPECT_TRUE(Marcados(*f).empty());
  EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), "");  // ticking shows nothing
  EXPECT_EQ((*f)["Lista"].ListIndex(), -1);
  chk.UsuarioPulsa();
  EXPECT_EQ(Marcados(*f).size(), 8u);

  (*f)["Lista"].FijaListIndex(5);  // a click on "HJ: Viga 1"
  EXPECT_EQ(f->EstadoPanel(), Listado::Estado::Elemento);
  EXPECT_EQ(f->RutaMostrada(), d / "Viga 1.lHJ");
  EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), d / "Viga 1.lHJ");
  EXPECT_TRUE((*f)["Texto"].Locked());
  EXPECT_FALSE((*f)["Guardar"].Visible());
  EXPECT_TRUE((*f)["CmListado"].Visible());
  EXPECT_FALSE((*f)["TxListado"].Visible());
  // A read-only listing enables no saving.
  (*f)["Texto"].FijaLocked(false).UsuarioEscribe("cambio");
  EXPECT_FALSE((*f)["Guardar"].Enabled());

  // A disabled list does nothing on a click.
  (*f)["Lista"].FijaEnabled(false).FijaListIndex(6);
  EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), d / "Viga 1.lHJ");
  (*f)["Lista"].FijaEnabled(true);
  // Ticking one entry shows it, as a click on it does.
  (*f)["Lista"].UsuarioElige(7);
  EXPECT_FALSE((*f)["Lista"].Selected(7));
  EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), d / "viga 2.LHJ");
  EXPECT_TRUE(rec->registros().empty());
}

// A work of many listings: the list is filled and ticked whole, one
// notification each, not one per entry (the view rebuilds on each).
TEST_F(ListadoTest, ManyListingsFillAndTickTheListWithOneNotificationEach) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);  // 8 listings
  for (int i = 0; i < 300; ++i) d.Crea("Elemento " + std::to_string(i) + ".lHJ", kCab + "\r\n}\r\n");
  struct Cuenta : ObservadorFormulario {
    int lista = 0, seleccion = 0;
    void ControlCambiado(Control& c, Aspecto a) override {
      if (c.Name() != "Lista") return;
      lista += a == Aspecto::Lista;
      seleccion += a == Aspecto::Seleccion;
    }
  } obs;
  Listado::Entorno e;
  e.carpeta = d.ruta();
  Listado f(std::move(e));
  f.Observa(&obs);
  f.Carga();
  EXPECT_EQ(f["Lista"].ListCount(), 308);
  EXPECT_EQ(Marcados(f).size(), 308u);
  EXPECT_EQ(obs.lista, 1);
  EXPECT_EQ(obs.seleccion, 1);
  f["Chk"].UsuarioPulsa();
  EXPECT_TRUE(Marcados(f).empty());
  EXPECT_EQ(obs.seleccion, 2);
  f.DejaDeObservar(&obs);
}

TEST_F(ListadoTest, AssemblingWritesTheTickedListingsAndReportsTheSkippedOnes) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  auto f = Abre(d, 1998);
  Control& lista = (*f)["Lista"];
  // Ticked: Datos (179), notas.log, Rota, Viga 1, viga 2; the column
  // between the beams is not, so the two beams make one run.
  for (int i : {1, 4, 6}) lista.UsuarioElige(i);
  lista.UsuarioElige(1);  // ticked again, then unticked for good
  lista.UsuarioElige(1);
  (*f)["Listar"].UsuarioPulsa();

  const std::string g = LeeArchivo(d / "listado.rtf");
  EXPECT_EQ(g, ComponeListadoGeneral(d.ruta(),
                                     {"Datos.lCE", "notas.log", "Rota.lHJ", "Viga 1.lHJ",
                                      "viga 2.LHJ"},
                                     1998, "05-03-2026")
                   .bytes);
  // One "Vigas" heading for the run, the building data's lines, no
  // description, no column.
  EXPECT_EQ(g.find("Vigas\\par\\par"), g.rfind("Vigas\\par\\par"));
  EXPECT_NE(g.find("Luz\\tab 4.00 m"), std::string::npos);
  EXPECT_NE(g.find("Plantas\\tab 5"), std::string::npos);
  EXPECT_EQ(g.find("Descripci"), std::string::npos);
  EXPECT_EQ(g.find("Pilares"), std::string::npos);
  EXPECT_NE(g.find("EHE-98"), std::string::npos);

  EXPECT_EQ(f->EstadoPanel(), Listado::Estado::General);
  EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), d / "listado.rtf");
  EXPECT_FALSE((*f)["Texto"].Locked());
  EXPECT_EQ(lista.ListIndex(), -1);
  EXPECT_TRUE((*f)["Listar"].Enabled());
  EXPECT_TRUE((*f)["Salir"].Enabled());
  EXPECT_TRUE((*f)["Guardar"].Visible());
  EXPECT_FALSE((*f)["Guardar"].Enabled());
  EXPECT_FALSE((*f)["CmListado"].Visible());
  EXPECT_TRUE((*f)["TxListado"].Visible());

  ASSERT_EQ(rec->registros().size(), 2u);
  EXPECT_EQ(rec->registros()[0].texto, "M246\r\nM247listado.rtf'");
  EXPECT_EQ(rec->registros()[0].titulo, "");
  EXPECT_EQ(rec->registros()[0].icono, Icono::Informacion);
  EXPECT_EQ(rec->registros()[1].texto, "M1770\r\nnotas.log: M1771\r\nRota.lHJ: M1771");
  EXPECT_EQ(rec->registros()[1].titulo, "M1775");

  // Nothing ticked: the front page and the end only; a listing removed
  // behind the window's back is named, not a failure.
  rec->Limpia();
  (*f)["Chk"].UsuarioPulsa();
  lista.UsuarioElige(0);
  fs::remove(d / "Datos.lCE");
  (*f)["Listar"].UsuarioPulsa();
  EXPECT_EQ(LeeArchivo(d / "listado.rtf"),
            ComponeListadoGeneral(d.ruta(), {}, 1998, "05-03-2026").bytes);
  ASSERT_EQ(rec->registros().size(), 2u);
  EXPECT_EQ(rec->registros()[1].texto, "M1770\r\nDatos.lCE: M1773");
}

// The write failing, nothing is lost: the file on disk stays as it was,
// the pane keeps the new listing and Guardar writes it as assembled.
TEST_F(ListadoTest, AGeneralListingThatCannotBeWrittenOffersRetryAndCancelKeepsItForGuardar) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  auto f = Abre(d);
  // A folder in the way of the file: no write can succeed, root or not.
  fs::create_directory(d / "listado.rtf");
  rec->Responde(Boton::Retry);
  rec->Responde(Boton::Cancel);
  (*f)["Listar"].UsuarioPulsa();
  ASSERT_EQ(rec->registros().size(), 2u);
  for (const auto& r : rec->registros()) {
    EXPECT_EQ(r.botones, Botones::RetryCancel);
    EXPECT_EQ(r.texto.rfind(Msg(1650) + "\r\n" + (d / "listado.rtf"), 0), 0u) << r.texto;
  }
  EXPECT_TRUE(fs::is_directory(d / "listado.rtf"));
  EXPECT_EQ(f->EstadoPanel(), Listado::Estado::General);
  EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), d / "listado.rtf");
  EXPECT_TRUE((*f)["Guardar"].Enabled());
  EXPECT_TRUE((*f)["Listar"].Enabled());
  EXPECT_TRUE((*f)["Salir"].Enabled());

  rec->Limpia();
  fs::remove(d / "listado.rtf");
  (*f)["Guardar"].UsuarioPulsa();
  EXPECT_TRUE(rec->registros().empty());
  EXPECT_TRUE(s_.guardados.empty());  // the bytes assembled, not the pane's RTF
  EXPECT_EQ(LeeArchivo(d / "listado.rtf"), ComponeListadoGeneral(d.ruta(), f->Archivos(), 2008,
                                                                 "05-03-2026")
                                               .bytes);
  EXPECT_FALSE((*f)["Guardar"].Enabled());
}

// With a view, the listing is shown from memory first and written once
// shown, to the existing spelling of the name; until then the window
// neither assembles again nor closes without writing it.
TEST_F(ListadoTest, TheGeneralListingIsShownFromMemoryAndWrittenAfterThePaint) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  d.Crea("LISTADO.RTF", "{\\rtf1 viejo}");
  std::vector<std::function<void()>> tareas;
  std::vector<std::string> mostrados;
  std::shared_ptr<const std::string> bytes;
  auto abre = [&] {
    Listado::Entorno e;
    e.carpeta = d.ruta();
    e.fecha = [] { return std::string("05-03-2026"); };
    e.tras_pintar = [&](std::function<void()> t) { tareas.push_back(std::move(t)); };
    e.muestra_bytes = [&](const std::string& ruta, std::shared_ptr<const std::string> b) {
      mostrados.push_back(ruta);
      bytes = std::move(b);
    };
    auto f = std::make_unique<Listado>(std::move(e));
    f->Carga();
    return f;
  };
  const std::string esperado =
      ComponeListadoGeneral(d.ruta(), abre()->Archivos(), 2008, "05-03-2026").bytes;
  for (bool cierra : {false, true}) {
    SCOPED_TRACE(cierra ? "closed before the paint" : "painted");
    d.Crea("LISTADO.RTF", "{\\rtf1 viejo}");
    tareas.clear();
    mostrados.clear();
    rec->Limpia();
    auto f = abre();
    EXPECT_TRUE(tareas.empty());  // opening waits for nothing
    (*f)["Listar"].UsuarioPulsa();
    EXPECT_EQ(mostrados, std::vector<std::string>{d / "LISTADO.RTF"});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, esperado);
    EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), d / "LISTADO.RTF");
    EXPECT_EQ(f->EstadoPanel(), Listado::Estado::General);
    EXPECT_EQ(LeeArchivo(d / "LISTADO.RTF"), "{\\rtf1 viejo}");  // not yet
    EXPECT_TRUE(rec->registros().empty());
    EXPECT_FALSE((*f)["Listar"].Enabled());
    EXPECT_FALSE((*f)["Salir"].Enabled());
    ASSERT_EQ(tareas.size(), 1u);
    if (cierra)
      EXPECT_TRUE(f->Descarga());
    else
      tareas[0]();
    EXPECT_EQ(LeeArchivo(d / "LISTADO.RTF"), esperado);
    EXPECT_FALSE(fs::exists(d / "listado.rtf") && !fs::equivalent(d / "listado.rtf", d / "LISTADO.RTF"));
    ASSERT_GE(rec->registros().size(), 1u);
    EXPECT_EQ(rec->registros()[0].icono, Icono::Informacion);
    tareas[0]();  // a late paint writes nothing twice
    EXPECT_EQ(rec->registros()[0].icono, Icono::Informacion);
    if (!cierra) {
      EXPECT_TRUE((*f)["Listar"].Enabled());
      EXPECT_TRUE((*f)["Salir"].Enabled());
    }
  }
}

// The window's view reads and joins the listings on a worker: the click
// returns at once and nothing can be chosen meanwhile; the listing shown
// is the one assembled on the window's own thread, and it is written,
// byte for byte, only once its first page is on the screen.
TEST_F(ListadoTest, OnAWorkerTheClickReturnsAndTheListingIsTheSameBytes) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  d.Crea("LISTADO.RTF", "{\\rtf1 viejo}");
  ColaVentana cola;
  std::vector<std::function<void()>> pinturas;
  std::shared_ptr<const std::string> mostrado;
  Listado::Entorno e;
  e.carpeta = d.ruta();
  e.fecha = [] { return std::string("05-03-2026"); };
  e.al_hilo_ventana = cola.Servicio();
  e.tras_pintar = [&](std::function<void()> t) { pinturas.push_back(std::move(t)); };
  e.muestra_bytes = [&](const std::string&, std::shared_ptr<const std::string> b) {
    mostrado = std::move(b);
  };
  auto f = std::make_unique<Listado>(std::move(e));
  f->Carga();
  const std::string esperado =
      ComponeListadoGeneral(d.ruta(), f->Archivos(), 2008, "05-03-2026").bytes;

  (*f)["Listar"].UsuarioPulsa();
  EXPECT_EQ(f->EstadoPanel(), Listado::Estado::SinGeneral);
  for (const char* c : {"Listar", "Salir", "Lista", "Chk", "CmElimina", "CmListado"})
    EXPECT_FALSE((*f)[c].Enabled()) << c;
  ASSERT_TRUE(cola.CorreSiguiente());
  EXPECT_FALSE(f->Mezclando());
  ASSERT_TRUE(mostrado);
  EXPECT_EQ(*mostrado, esperado);
  EXPECT_EQ(f->EstadoPanel(), Listado::Estado::General);
  EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), d / "LISTADO.RTF");
  for (const char* c : {"Lista", "Chk", "CmElimina"}) EXPECT_TRUE((*f)[c].Enabled()) << c;
  EXPECT_FALSE((*f)["Listar"].Enabled());
  // The worker waits for the paint: nothing written, nothing more handed over.
  EXPECT_EQ(LeeArchivo(d / "LISTADO.RTF"), "{\\rtf1 viejo}");
  EXPECT_EQ(cola.Pendientes(), 0u);
  EXPECT_TRUE(rec->registros().empty());

  ASSERT_EQ(pinturas.size(), 1u);
  pinturas[0]();
  ASSERT_TRUE(cola.CorreSiguiente());
  EXPECT_EQ(LeeArchivo(d / "LISTADO.RTF"), esperado);
  EXPECT_TRUE((*f)["Listar"].Enabled());
  EXPECT_TRUE((*f)["Salir"].Enabled());
  ASSERT_EQ(rec->registros().size(), 2u);  // written; the listings left out
  EXPECT_EQ(rec->registros()[0].icono, Icono::Informacion);
  EXPECT_EQ(rec->registros()[1].titulo, "M1775");

  // The worker's write failing, the window's thread asks Retry/Cancel; the
  // listing stays in the pane for Guardar.
  rec->Limpia();
  fs::remove(d / "LISTADO.RTF");
  fs::create_directory(d / "listado.rtf");  // in the way of any write
  rec->Responde(Boton::Cancel);
  pinturas.clear();
  (*f)["Listar"].UsuarioPulsa();
  ASSERT_TRUE(cola.CorreSiguiente());
  ASSERT_EQ(pinturas.size(), 1u);
  pinturas[0]();
  ASSERT_TRUE(cola.CorreSiguiente());
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].botones, Botones::RetryCancel);
  EXPECT_TRUE(fs::is_directory(d / "listado.rtf"));
  EXPECT_TRUE((*f)["Guardar"].Enabled());
  EXPECT_TRUE((*f)["Listar"].Enabled());
}

// The window going while the worker runs: reading, the listing is dropped
// and the file on disk stays as it was (or, had the worker just finished,
// holds the whole new listing); shown, it is written and reported first.
// Either way the worker is gone, and what it handed over late does
// nothing, even after the window itself is gone.
TEST_F(ListadoTest, ClosingWhileTheWorkerRunsLeavesAWholeFileAndNoWorker) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  // Enough listings that the worker is still reading when the window goes.
  const std::string viga = LeeArchivo(d / "Viga 1.lHJ");
  for (int i = 0; i < 1500; ++i) d.Crea("Tramo " + std::to_string(i) + ".lHJ", viga);
  const std::string viejo = "{\\rtf1 viejo}";
  enum class Momento { Leyendo, Mostrado, DestruidoLeyendo, DestruidoMostrado };
  for (Momento momento :
       {Momento::Leyendo, Momento::Mostrado, Momento::DestruidoLeyendo, Momento::DestruidoMostrado}) {
    SCOPED_TRACE(static_cast<int>(momento));
    d.Crea("listado.rtf", viejo);
    rec->Limpia();
    ColaVentana cola;
    std::vector<std::function<void()>> pinturas;
    Listado::Entorno e;
    e.carpeta = d.ruta();
    e.fecha = [] { return std::string("05-03-2026"); };
    e.al_hilo_ventana = cola.Servicio();
    e.tras_pintar = [&](std::function<void()> t) { pinturas.push_back(std::move(t)); };
    auto f = std::make_unique<Listado>(std::move(e));
    f->Carga();
    const std::string nuevo =
        ComponeListadoGeneral(d.ruta(), f->Archivos(), 2008, "05-03-2026").bytes;
    (*f)["Listar"].UsuarioPulsa();
    const bool mostrado = momento == Momento::Mostrado || momento == Momento::DestruidoMostrado;
    if (mostrado) {
      ASSERT_TRUE(cola.CorreSiguiente());
    }
    if (momento == Momento::Leyendo || momento == Momento::Mostrado) {
      EXPECT_TRUE(f->Descarga());
      EXPECT_FALSE(f->Mezclando());
      EXPECT_TRUE((*f)["Listar"].Enabled());
    } else {
      f.reset();
    }
    const std::string en_disco = LeeArchivo(d / "listado.rtf");
    if (momento == Momento::Mostrado) {
      EXPECT_EQ(en_disco, nuevo);
      ASSERT_GE(rec->registros().size(), 1u);
      EXPECT_EQ(rec->registros()[0].icono, Icono::Informacion);
    } else if (momento == Momento::Leyendo) {
      EXPECT_TRUE(en_disco == viejo || en_disco == nuevo);
      EXPECT_TRUE(rec->registros().empty() || en_disco == nuevo);
    } else {
      EXPECT_EQ(en_disco, viejo);  // gone without closing: nothing written
    }
    const size_t avisos = rec->registros().size();
    for (auto& p : pinturas) p();
    cola.CorrePendientes();
    EXPECT_EQ(rec->registros().size(), avisos);
    EXPECT_EQ(LeeArchivo(d / "listado.rtf"), en_disco);
    for (const auto& a : fs::directory_iterator(d.ruta()))  // no temporary left behind
      EXPECT_NE(a.path().filename().string().rfind(".listado.rtf", 0), 0u) << a.path();
  }
}

TEST_F(ListadoTest, EditsOfTheGeneralListingEnableSavingToItsFile) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  d.Crea("Listado.RTF", kCab + "\r\n}\r\n");
  auto f = Abre(d);
  Control& guardar = (*f)["Guardar"];
  EXPECT_FALSE(guardar.Enabled());
  (*f)["Texto"].UsuarioEscribe("Texto corregido");
  EXPECT_TRUE(guardar.Enabled());
  s_.guarda_ok = false;  // the pane refused (and said why)
  guardar.UsuarioPulsa();
  EXPECT_TRUE(guardar.Enabled());
  s_.guarda_ok = true;
  guardar.UsuarioPulsa();
  EXPECT_EQ(s_.guardados, (std::vector<std::string>{d / "Listado.RTF", d / "Listado.RTF"}));
  EXPECT_FALSE(guardar.Enabled());
  (*f)["Imprimir"].UsuarioPulsa();
  EXPECT_EQ(s_.impresiones, 1);
}

TEST_F(ListadoTest, DeletingAsksFirstAndKeepsTheWorksOwnFiles) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  auto f = Abre(d);
  (*f)["Chk"].UsuarioPulsa();
  for (int i : {0, 5}) (*f)["Lista"].UsuarioElige(i);  // Datos.lCE, Viga 1.lHJ
  const auto antes = Archivos(d);
  const auto entradas = (*f)["Lista"].Items();

  rec->Responde(Boton::No);
  (*f)["CmElimina"].UsuarioPulsa();
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, "M212 2M213.\r\nM214?");
  EXPECT_EQ(rec->registros()[0].titulo, "M215");
  EXPECT_EQ(rec->registros()[0].botones, Botones::YesNo);
  EXPECT_EQ(rec->registros()[0].icono, Icono::Exclamacion);
  EXPECT_EQ(Archivos(d), antes);
  EXPECT_EQ((*f)["Lista"].Items(), entradas);
  EXPECT_EQ(Marcados(*f), (std::vector<int>{0, 5}));
  EXPECT_TRUE(s_.papelera.empty());

  rec->Limpia();
  rec->Responde(Boton::Yes);
  (*f)["CmElimina"].UsuarioPulsa();
  // The beam's listing, data file and picture (found ignoring case); of the
  // building data only its listing.
  EXPECT_EQ(s_.papelera,
            (std::vector<std::string>{"Datos.lCE", "Viga 1.lHJ", "Viga 1.~HJ", "viga 1.BMP"}));
  for (const char* n : {"DATOS.~CE", "descr.~ce", "Datos.bmp", "viga 2.~hj", "Viga 1b.~HP"})
    EXPECT_TRUE(ExisteArchivo(d / n)) << n;
  EXPECT_EQ((*f)["Lista"].ListCount(), 6);
  EXPECT_EQ(Marcados(*f).size(), 6u);  // the refilled list is ticked again
  EXPECT_EQ(ArchivoEnPanel((*f)["Texto"]), d / "Descripcion.lCE");
  ASSERT_EQ(rec->registros().size(), 1u);

  // A trash that refuses: the files stay and are named.
  rec->Limpia();
  s_.papelera_ok = false;
  rec->Responde(Boton::Yes);
  (*f)["CmElimina"].UsuarioPulsa();
  ASSERT_EQ(rec->registros().size(), 2u);
  EXPECT_EQ(rec->registros()[1].texto.rfind("M1777\r\n", 0), 0u);
  EXPECT_NE(rec->registros()[1].texto.find(d / "viga 2.~hj"), std::string::npos);
  EXPECT_EQ((*f)["Lista"].ListCount(), 6);

  // Everything gone: the crossed-out sheet and the notice.
  s_.papelera_ok = true;
  rec->Limpia();
  rec->Responde(Boton::Yes);
  (*f)["CmElimina"].UsuarioPulsa();
  EXPECT_EQ((*f)["Lista"].ListCount(), 0);
  EXPECT_TRUE((*f)["tachado"].Visible());
  EXPECT_EQ(f->EstadoPanel(), Listado::Estado::SinGeneral);
  // With nothing ticked (or nothing listed) there is no question.
  rec->Limpia();
  (*f)["CmElimina"].FijaEnabled(true).UsuarioPulsa();
  EXPECT_TRUE(rec->registros().empty());
}

// Two beams whose titles differ only in case: ticking one sends its own
// listing, data file and picture, never the other's.
TEST_F(ListadoTest, DeletingOneOfTwoTitlesDifferingInCaseLeavesTheOther) {
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    GrabadoraInstalada rec;
    CarpetaTemporal d;
    for (const char* n : {"Viga.lHJ", "Viga.~HJ", "VIGA.lHJ", "VIGA.~HJ", "VIGA.bmp"}) d.Crea(n, n);
    s_.papelera.clear();
    auto f = Abre(d);
    (*f)["Chk"].UsuarioPulsa();
    (*f)["Lista"].UsuarioElige(i);
    rec->Responde(Boton::Yes);
    (*f)["CmElimina"].UsuarioPulsa();
    ASSERT_FALSE(s_.papelera.empty());
    const std::string titulo = s_.papelera[0].substr(0, 4);
    const std::string otro = titulo == "Viga" ? "VIGA" : "Viga";
    std::vector<std::string> esperado{titulo + ".lHJ", titulo + ".~HJ"};
    if (titulo == "VIGA") esperado.push_back("VIGA.bmp");
    EXPECT_EQ(s_.papelera, esperado);
    for (const std::string ext : {".lHJ", ".~HJ"})
      EXPECT_EQ(LeeArchivo(d / (otro + ext)), otro + ext);
  }
}

// The same two beams when one has lost its data file: ticking the one
// without sends its listing alone; the other keeps its listing, data file
// and picture. Ticking the other sends all three of its own.
TEST_F(ListadoTest, DeletingATwinWithoutItsDataFileLeavesTheOthersFiles) {
  struct Caso {
    std::vector<std::string> archivos;
    std::string marcado;
    std::vector<std::string> enviados;
  };
  const Caso casos[] = {
      {{"Viga.lHJ", "VIGA.lHJ", "VIGA.~HJ", "VIGA.bmp"}, "Viga.lHJ", {"Viga.lHJ"}},
      {{"Viga.lHJ", "VIGA.lHJ", "VIGA.~HJ", "VIGA.bmp"},
       "VIGA.lHJ",
       {"VIGA.lHJ", "VIGA.~HJ", "VIGA.bmp"}},
      {{"Viga.lHJ", "Viga.~HJ", "VIGA.lHJ"}, "VIGA.lHJ", {"VIGA.lHJ"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.marcado + " of " + ::testing::PrintToString(c.archivos));
    GrabadoraInstalada rec;
    CarpetaTemporal d;
    for (const std::string& n : c.archivos) d.Crea(n, n);
    s_.papelera.clear();
    auto f = Abre(d);
    (*f)["Chk"].UsuarioPulsa();
    int marcado = -1;
    for (int i = 0; i < (*f)["Lista"].ListCount(); ++i)
      if ((*f)["Lista"].List(i) == "HJ: " + c.marcado.substr(0, 4)) marcado = i;
    ASSERT_GE(marcado, 0);
    (*f)["Lista"].UsuarioElige(marcado);
    rec->Responde(Boton::Yes);
    (*f)["CmElimina"].UsuarioPulsa();
    EXPECT_EQ(s_.papelera, c.enviados);
    for (const std::string& n : c.archivos) {
      if (std::find(c.enviados.begin(), c.enviados.end(), n) == c.enviados.end()) {
        EXPECT_EQ(LeeArchivo(d / n), n);
      }
    }
  }
}

TEST_F(ListadoTest, OpeningDocumentsWithTheirProgramAndTheLegend) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  (*Abre(d))["CmdListado"].UsuarioPulsa();
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, "M902");
  EXPECT_EQ(rec->registros()[0].titulo, "M901");
  rec->Limpia();
  auto f = Abre(d);
  (*f)["CmdAnexos"].UsuarioPulsa();
  EXPECT_EQ(rec->registros().at(0).texto, "M900");
  EXPECT_TRUE(s_.abiertos.empty());

  d.Crea("LISTADO.rtf", kCab);
  d.Crea("anejos.RTF", kCab);
  rec->Limpia();
  (*f)["CmdListado"].UsuarioPulsa();
  (*f)["CmdAnexos"].UsuarioPulsa();
  EXPECT_EQ(s_.abiertos, (std::vector<std::string>{d / "LISTADO.rtf", d / "anejos.RTF"}));
  EXPECT_TRUE(rec->registros().empty());
  s_.abre_ok = false;
  (*f)["CmdListado"].UsuarioPulsa();
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, "M1776\r\n" + d / "LISTADO.rtf");

  rec->Limpia();
  RellenaTiposExt();
  (*f)["Command1"].UsuarioPulsa();
  ASSERT_EQ(rec->registros().size(), 1u);
  EXPECT_EQ(rec->registros()[0].texto, LeyendaSufijos());
  EXPECT_EQ(rec->registros()[0].titulo, "M236");
  EXPECT_EQ(rec->registros()[0].icono, Icono::Pregunta);
}

// Whatever a work folder holds, the window opens, lists, shows and
// assembles without an error escaping and without waiting on a file.
TEST_F(ListadoTest, HostileWorkFoldersNeitherCrashNorHang) {
  GrabadoraInstalada rec;
  CarpetaTemporal d;
  prueba::CreaObraDePrueba(d);
  d.Crea("nada.lhj");
  d.Crea("\x01raro\xff.lHJ", "\xff\xfe{{{{");
  d.Crea("llaves.lhj", kCab + "\r\n" + std::string(20000, '{') + "\r\n}\r\n");
  fs::resize_file(d.Crea("enorme.lhj", kCab), 40u << 20);  // sparse: no disk used
  fs::create_directory(d / "carpeta.lhj");
  fs::create_symlink("no-existe", d / "roto.lhj");
  fs::create_symlink("bucle.lhj", d / "bucle.lhj");
  ASSERT_EQ(::mkfifo((d / "tuberia.lhj").c_str(), 0600), 0);
  fs::create_symlink("tuberia.lhj", d / "enlace.lhj");
  d.Crea("listado.txt", std::string("\0\0", 2));
  auto f = Abre(d);
  // A pipe put in a listing's place once listed is not opened: opening it
  // would wait for a writer.
  fs::remove(d / "Viga 1b.lHP");
  ASSERT_EQ(::mkfifo((d / "Viga 1b.lHP").c_str(), 0600), 0);
  const Control& lista = (*f)["Lista"];
  for (int i = 0; i < lista.ListCount(); ++i) (*f)["Lista"].FijaListIndex(i);
  (*f)["Listar"].UsuarioPulsa();
  EXPECT_TRUE(ExisteArchivo(d / "listado.rtf"));
  for (const auto& a : f->Archivos())
    EXPECT_TRUE(a != "carpeta.lhj" && a != "roto.lhj" && a != "bucle.lhj" && a != "tuberia.lhj" &&
                a != "enlace.lhj")
        << a;
  const std::string informe = rec->registros().back().texto;
  for (const char* n :
       {"nada.lhj: M1772", "llaves.lhj: M1771", "enorme.lhj: M1774", "Viga 1b.lHP: M1774"})
    EXPECT_NE(informe.find(n), std::string::npos) << n;
}

}  // namespace
}  // namespace zv
