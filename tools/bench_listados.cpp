// Times the listings window and the headless runner at the size of a large
// work (a developer's measure, not a test):
//   build/bin/zel_bench_listados [N ...] [--repite K] [--veces V] [--runner PATH ...]
//                                [--sin-listados | --sin-ejecucion]
// (N defaults to 500 and 5000; K, the runs per timing of the runner, to 9;
// V, the runs of the listings window per N, to 1, with a row of medians
// after several; --sin-listados and --sin-ejecucion leave out one half.)
//
// For each N it builds a work holding N stored elements (one element's data
// file and listing copied under new titles) and prints:
//   - cat: `cat` reading the same listings, warm cache (the yardstick);
//   - abrir: opening the listings window until it has painted;
//   - listar→página: from the "Listar" click to the first paint of the pane
//     showing the new general listing;
//   - listar→todo: from the click until the whole document is laid out;
//   - parada máx.: the longest the event loop went unanswered from the
//     click (its own handler included) to the end of the layout (a 1 ms
//     probe timer started before the click);
//   - pico: peak resident memory of the run (reset before it), and the
//     merged document's size.
// Then, for every registered window of both programs, the headless
// runner's median time on that window's stored element beyond its bare
// start (the same runner asked for a type that does not exist, run just
// before each time).
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise. The machine's other
// load shows in every figure: repeat the run and compare medians.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "concrete/elementos_hormigon.h"
#include "controls/pickers.h"
#include "core/archivo_obra.h"
#include "core/carpetas.h"
#include "core/datos_generales.h"
#include "core/ejecuta_elemento.h"
#include "core/globales.h"
#include "core/interaccion_recorder.h"
#include "core/mensajes.h"
#include "core/numeros.h"
#include "core/tipos_elemento.h"
#include "foundations/elementos_cimentacion.h"
#include "listing/linea_rtf.h"
#include "listing/listado_general.h"
#include "listing/ui/listado_vista.h"
#include "listing/ui/panel_rtf.h"
#include "masonry/elementos_fabrica.h"
#include "rehabilitation/elementos_rehabilitacion.h"
#include "section_checker/elementos_talmor.h"
#include "section_checker/talmor.h"
#include "steel/elementos_acero.h"
#include "timber/elementos_madera.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

double Ms(Reloj::time_point a, Reloj::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// CPU time of the calling thread (ms): what a step costs whatever the
// machine's other load.
double CpuHilo() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

struct Tiempo {
  double pared = -1, cpu = -1;  // ms
};

// Runs a program with its output thrown away: its wall and CPU time (user
// plus system; less disturbed by the machine's other load), -1 when it
// could not start. `estado` gets its exit status.
Tiempo Mide(const std::vector<std::string>& args, int* estado = nullptr,
            const std::string& salida = "/dev/null") {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acc;
  posix_spawn_file_actions_init(&acc);
  posix_spawn_file_actions_addopen(&acc, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&acc, 2, "/dev/null", O_WRONLY, 0);
  const auto t0 = Reloj::now();
  pid_t pid = 0;
  const int r = posix_spawn(&pid, argv[0], &acc, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acc);
  if (r != 0) return {};
  int st = 0;
  rusage uso{};
  wait4(pid, &st, 0, &uso);
  const auto t1 = Reloj::now();
  if (estado) *estado = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {Ms(t0, t1), ms(uso.ru_utime) + ms(uso.ru_stime)};
}

double Ejecuta(const std::vector<std::string>& args, int* estado = nullptr,
               const std::string& salida = "/dev/null") {
  return Mide(args, estado, salida).pared;
}

std::string Lee(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Escribe(const std::string& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary) << bytes;
}

// Peak resident memory: reset, then read (kB).
void ReiniciaPico() { std::ofstream("/proc/self/clear_refs") << "5"; }
long PicoKb() {
  std::ifstream f("/proc/self/status");
  std::string l;
  while (std::getline(f, l))
    if (l.rfind("VmHWM:", 0) == 0) return std::atol(l.c_str() + 6);
  return 0;
}

// --- child mode: every window of a program calculates its defaults once,
// leaving a stored element; prints "code<TAB>title" per success.
// The program's start as the headless runner makes it; its windows.
zv::ListaElementos IniciaPrograma(bool talmor, const std::string& carpeta) {
  zv::ListaElementos elementos;
  if (talmor) {
    zv::IniciaTalmor();
    if (!zv::CargaMensajesTalmor()) return {};
    zv::RellenaTiposExtTalmor();
    zv::IniciaRtf(0);
    zv::SistemaUnidades = 0;
    zv::EHE = 2008;
    zv::TiHorGral = 3;
    zv::TiAceGral = 1;
    for (const auto& d : zv::ElementosTalmor()) elementos.push_back({d.codigo, d.modelo});
  } else {
    zv::CargaMensajes();
    zv::RellenaTiposExt();
    if (!fs::exists(carpeta + "/DATOS.~CE")) {
      Escribe(carpeta + "/DATOS.~CE", zv::EscribeDatosGenerales(zv::DatosPorDefecto(0)));
      Escribe(carpeta + "/DESCR.~CE", "");
    }
    for (const auto& l : {&zv::ElementosHormigon(), &zv::ElementosAcero(), &zv::ElementosMadera(),
                          &zv::ElementosFabrica(), &zv::ElementosCimentacion(),
                          &zv::ElementosRehabilitacion()})
      for (const auto& d : *l) elementos.push_back({d.codigo, d.modelo});
  }
  zv::SepDecimal = ".";
  zv::RegistraPickers();
  zv::CarpetaObra = carpeta;
  if (!talmor) {
    std::string texto;
    zv::ArchivoObra("DATOS.~CE", "L", texto);
    zv::IniciaRtf(zv::SistemaUnidades);
  }
  return elementos;
}

int PreparaElementos(bool talmor, const std::string& carpeta) {
  const zv::ListaElementos elementos = IniciaPrograma(talmor, carpeta);
  if (elementos.empty()) return 1;
  zv::GrabadoraInstalada rec;  // every question answered Yes
  for (const auto& d : elementos) {
    auto w = d.modelo();
    w->Abre();
    const std::string titulo = (*w)["txtTitulo"].Text();
    if (w->Calcula()) {
      std::printf("%s\t%s\t%s\n", d.codigo.c_str(), titulo.c_str(), w->RutaListado(titulo).c_str());
      continue;
    }
    // A window whose defaults are refused (the anchored wall has no
    // anchors) is timed on an element of its type stored with the sources.
    const std::string listado = fs::path(w->RutaListado(titulo)).extension().string();  // ".lXX"
    const std::string datos = ".~" + listado.substr(2);
    std::string guardado;
    for (const auto& e : fs::recursive_directory_iterator(ZEL_FUENTES))
      if (e.path().parent_path().filename() == "testdata" && e.path().extension() == datos) {
        fs::copy_file(e.path(), fs::path(carpeta) / e.path().filename(),
                      fs::copy_options::overwrite_existing);
        guardado = e.path().stem().string();
        break;
      }
    std::printf("%s\t%s\t\n", d.codigo.c_str(), guardado.c_str());
  }
  return 0;
}

// --- child mode: the runner's work beyond its start, in this process:
// each stored element recomputed `veces` times (the first, cold, apart).
// Prints "code<TAB>first ms<TAB>median ms<TAB>median CPU ms".
int MideEjecucion(bool talmor, const std::string& carpeta, int veces) {
  const zv::ListaElementos elementos = IniciaPrograma(talmor, carpeta);
  if (elementos.empty()) return 1;
  // The titles the preparing run stored ("code<TAB>title<TAB>listing").
  std::map<std::string, std::string> titulos;
  {
    std::ifstream f(carpeta + "/../" + (talmor ? "talmor.txt" : "zelvarin.txt"));
    std::string l;
    while (std::getline(f, l))
      if (const size_t a = l.find('\t'), b = l.find('\t', a + 1); b != std::string::npos)
        titulos[l.substr(0, a)] = l.substr(a + 1, b - a - 1);
  }
  for (const auto& d : elementos) {
    const std::string titulo = titulos[d.codigo];
    double primera = -1;
    std::vector<double> pared, cpu;
    for (int k = 0; k <= veces; ++k) {
      const auto t0 = Reloj::now();
      const double c0 = CpuHilo();
      const zv::EjecucionElemento r = zv::EjecutaElemento(elementos, carpeta, titulo, d.codigo);
      const double ms = Ms(t0, Reloj::now()), c = CpuHilo() - c0;
      if (!r.calculado) break;
      if (k == 0)
        primera = ms;
      else
        pared.push_back(ms), cpu.push_back(c);
    }
    std::printf("%s\t%.2f\t%.2f\t%.2f\n", d.codigo.c_str(), primera, Mediana(pared), Mediana(cpu));
  }
  return 0;
}

struct Elemento {
  std::string codigo, titulo, listado;
};

std::vector<Elemento> Prepara(const std::string& yo, bool talmor, const std::string& carpeta) {
  fs::create_directories(carpeta);
  const std::string salida = carpeta + "/../" + (talmor ? "talmor.txt" : "zelvarin.txt");
  Ejecuta({yo, talmor ? "--prepara-talmor" : "--prepara", carpeta}, nullptr, salida);
  std::vector<Elemento> r;
  std::ifstream f(salida);
  std::string l;
  while (std::getline(f, l)) {
    const size_t a = l.find('\t'), b = l.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    r.push_back({l.substr(0, a), l.substr(a + 1, b - a - 1), l.substr(b + 1)});
  }
  return r;
}

// A pane that reads a large document in parts is done only when it has
// read the last part (panes that read it whole have no such state).
template <class P>
bool Rellenando(const P& panel) {
  if constexpr (requires { panel.Rellenando(); })
    return panel.Rellenando();
  else
    return false;
}

// --- the listings window at N stored elements
struct MedidaListado {
  double cat = 0, abrir = 0, pagina = -1, todo = -1, parada = 0, reabrir = 0;
  // The same in CPU time (cat's process, the window's thread).
  double cat_cpu = 0, abrir_cpu = 0, pagina_cpu = 0, todo_cpu = 0, parada_cpu = 0;
  bool reabre_general = false;
  long pico_kb = 0, base_kb = 0;
  std::uintmax_t documento = 0, listados = 0;
};

// Watches the pane's paints.
class Pintura : public QObject {
 public:
  Reloj::time_point primera{};
  bool vista = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && !vista) {
      vista = true;
      primera = Reloj::now();
    }
    return QObject::eventFilter(o, e);
  }
};

MedidaListado MideListado(const std::string& obra, const Elemento& modelo, int n) {
  MedidaListado m;
  fs::create_directories(obra);
  for (const char* f : {"DATOS.~CE", "DESCR.~CE"})
    fs::copy_file(fs::path(obra).parent_path() / "zelvarin" / f, fs::path(obra) / f,
                  fs::copy_options::overwrite_existing);
  const std::string listado = Lee(modelo.listado);
  const std::string nombre = fs::path(modelo.listado).filename().string();
  const std::string cola = nombre.substr(modelo.titulo.size());  // ".lXX.rtf"
  const fs::path datos_modelo =
      fs::path(modelo.listado).parent_path() / (modelo.titulo + ".~" + cola.substr(2, 2));
  const std::string datos = Lee(datos_modelo.string());
  std::vector<std::string> rutas;
  for (int i = 1; i <= n; ++i) {
    char t[32];
    std::snprintf(t, sizeof t, "Elemento %05d", i);
    const std::string r = obra + "/" + t + cola;
    Escribe(r, listado);
    Escribe(obra + "/" + t + ".~" + cola.substr(2, 2), datos);
    rutas.push_back(r);
    m.listados += listado.size();
  }
  std::vector<std::string> cat{"/bin/cat"};
  cat.insert(cat.end(), rutas.begin(), rutas.end());
  Ejecuta(cat);  // warms the cache
  std::vector<double> tc, tcc;
  for (int k = 0; k < 5; ++k) {
    const Tiempo t = Mide(cat);
    tc.push_back(t.pared);
    tcc.push_back(t.cpu);
  }
  m.cat = Mediana(tc);
  m.cat_cpu = Mediana(tcc);

  QApplication::processEvents();
  m.base_kb = PicoKb();
  ReiniciaPico();
  m.base_kb = PicoKb();
  zv::GrabadoraInstalada rec;  // the boxes after Listar are recorded, not shown
  const auto t0 = Reloj::now();
  const double c0 = CpuHilo();
  auto v = zv::CreaListado(obra, 2008);
  Pintura pinta_abre;
  QTextEdit* editor = v->Panel()->Editor();
  editor->viewport()->installEventFilter(&pinta_abre);
  v->show();
  while (!pinta_abre.vista) QApplication::processEvents(QEventLoop::AllEvents, 5);
  m.abrir = Ms(t0, pinta_abre.primera);
  m.abrir_cpu = CpuHilo() - c0;
  editor->viewport()->removeEventFilter(&pinta_abre);
  for (int k = 0; k < 20; ++k) QApplication::processEvents();

  auto* listar = v->findChild<QAbstractButton*>("Listar");
  if (!listar) return m;
  const auto t1 = Reloj::now();
  const double c1 = CpuHilo();
  // The probe: the longest gap between its ticks is the longest the event
  // loop left the user unanswered.
  Reloj::time_point ultimo = t1;
  double parada_max = 0, ultimo_cpu = 0, parada_max_cpu = 0;
  bool midiendo = false;
  QTimer sonda;
  sonda.setTimerType(Qt::PreciseTimer);
  sonda.setInterval(1);
  QObject::connect(&sonda, &QTimer::timeout, [&] {
    const auto ahora = Reloj::now();
    const double cpu = CpuHilo();
    if (midiendo) {
      parada_max = std::max(parada_max, Ms(ultimo, ahora));
      parada_max_cpu = std::max(parada_max_cpu, cpu - ultimo_cpu);
    }
    ultimo = ahora;
    ultimo_cpu = cpu;
  });
  // Paints before the general listing is in the pane (the "working" notice)
  // do not count.
  auto mostrando_general = [&] {
    return v->Modelo().EstadoPanel() == zv::Listado::Estado::General &&
           editor->document()->characterCount() > 1000;
  };
  class PinturaGeneral : public QObject {
   public:
    std::function<bool()> listo;
    Reloj::time_point primera{};
    bool vista = false;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint && !vista && listo()) {
        vista = true;
        primera = Reloj::now();
      }
      return QObject::eventFilter(o, e);
    }
  } pinta_general;
  pinta_general.listo = mostrando_general;
  editor->viewport()->installEventFilter(&pinta_general);
  // The click's own handler is one stall too (the user waits in it): the
  // probe runs from before it.
  midiendo = true;
  ultimo = Reloj::now();
  ultimo_cpu = CpuHilo();
  sonda.start();
  QTimer::singleShot(0, listar, [listar] { listar->click(); });
  while (!pinta_general.vista) QApplication::processEvents(QEventLoop::AllEvents, 5);
  m.pagina = Ms(t1, pinta_general.primera);
  m.pagina_cpu = CpuHilo() - c1;
  // Done when laid out whole and written (the file follows the first page).
  const fs::path general = fs::path(obra) / zv::kListadoGeneral;
  auto hecho = [&] {
    if (Rellenando(*v->Panel()) || !fs::exists(general) ||
        !v->findChild<QAbstractButton*>("Listar")->isEnabled())
      return false;
    const QTextBlock b = editor->document()->lastBlock();
    return b.isValid() && b.layout() && b.layout()->lineCount() > 0;
  };
  while (!hecho()) QApplication::processEvents(QEventLoop::AllEvents, 5);
  const auto t2 = Reloj::now();
  sonda.stop();
  m.todo = Ms(t1, t2);
  m.todo_cpu = CpuHilo() - c1;
  m.parada = parada_max;
  m.parada_cpu = parada_max_cpu;
  editor->viewport()->removeEventFilter(&pinta_general);
  m.pico_kb = PicoKb();
  if (auto g = fs::path(obra) / zv::kListadoGeneral; fs::exists(g)) m.documento = fs::file_size(g);
  v->close();
  v.reset();
  QApplication::processEvents();

  // Reopened on the general listing just made: until its first page shows.
  const auto t3 = Reloj::now();
  v = zv::CreaListado(obra, 2008);
  editor = v->Panel()->Editor();
  Pintura pinta_reabre;
  editor->viewport()->installEventFilter(&pinta_reabre);
  v->show();
  while (!pinta_reabre.vista) QApplication::processEvents(QEventLoop::AllEvents, 5);
  m.reabrir = Ms(t3, pinta_reabre.primera);
  editor->viewport()->removeEventFilter(&pinta_reabre);
  for (int k = 0; k < 20; ++k) QApplication::processEvents();
  m.reabre_general = v->Modelo().EstadoPanel() == zv::Listado::Estado::General;
  v->close();
  v.reset();
  QApplication::processEvents();
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string yo = fs::absolute(argv[0]).string();
  const char* programa = std::getenv("ZEL_PROGRAM_DIR");
  zv::FijaCarpetaPrograma(programa ? std::string(programa) : fs::path(yo).parent_path().string());
  if (argc == 3 && std::string(argv[1]) == "--prepara") return PreparaElementos(false, argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--prepara-talmor")
    return PreparaElementos(true, argv[2]);
  if (argc == 5 && std::string(argv[1]) == "--mide-ejecucion")
    return MideEjecucion(std::string(argv[2]) == "talmor", argv[3], std::max(1, std::atoi(argv[4])));

  std::vector<int> tamanos;
  int repite = 9, veces = 1;
  bool listados = true, ejecucion = true;
  std::vector<std::string> runners;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--repite" && i + 1 < argc)
      repite = std::max(1, std::atoi(argv[++i]));
    else if (a == "--veces" && i + 1 < argc)
      veces = std::max(1, std::atoi(argv[++i]));
    else if (a == "--runner" && i + 1 < argc)
      runners.push_back(fs::absolute(argv[++i]).string());
    else if (a == "--sin-listados")
      listados = false;
    else if (a == "--sin-ejecucion")
      ejecucion = false;
    else if (std::atoi(argv[i]) > 0)
      tamanos.push_back(std::atoi(argv[i]));
  }
  if (tamanos.empty()) tamanos = {500, 5000};
  if (!listados) tamanos.clear();
  if (runners.empty())
    runners.push_back((fs::path(yo).parent_path() / "zel_ejecuta_elemento").string());
  setenv("QT_QPA_PLATFORM", std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);

  char plantilla[] = "/tmp/zel_bench_listados.XXXXXX";
  if (!mkdtemp(plantilla)) return 1;
  const std::string raiz = plantilla;
  const std::vector<Elemento> zel = Prepara(yo, false, raiz + "/zelvarin");
  const std::vector<Elemento> tal = Prepara(yo, true, raiz + "/talmor");

  // The listings window runs as Zelvarin does.
  QApplication app(argc, argv);
  zv::CargaMensajes();
  zv::RellenaTiposExt();
  zv::SepDecimal = ".";
  zv::CarpetaObra = raiz + "/zelvarin";
  {
    std::string texto;
    zv::ArchivoObra("DATOS.~CE", "L", texto);
  }
  zv::IniciaRtf(zv::SistemaUnidades);
  // The element copied: the continuous beam, the framework's worked
  // example, else the first window that stored one.
  const Elemento* modelo = nullptr;
  for (const auto& e : zel)
    if (!e.listado.empty() && (!modelo || e.codigo == "VCON")) modelo = &e;
  if (!modelo) {
    std::fprintf(stderr, "ninguna ventana guardó un elemento\n");
    return 1;
  }
  std::printf("Listados (elemento copiado: %s, %s)\n", modelo->codigo.c_str(),
              modelo->titulo.c_str());
  std::printf("%6s %9s %7s %8s %13s %7s %12s %11s %8s %7s %8s %12s\n", "N", "listados", "cat ms",
              "abrir ms", "listar→pág ms", "pág/cat", "listar→todo", "parada máx", "pico MB",
              "doc MB", "pico/doc", "reabrir ms");
  std::printf("(parada máx: el clic incluido; carga media del sistema al final de cada fila)\n");
  std::printf("(pico: memoria residente máxima del proceso durante abrir + listar; la base, antes de"
              " abrir, va entre paréntesis)\n");
  std::vector<std::pair<int, MedidaListado>> medidas;
  for (int n : tamanos) {
    std::vector<double> pag, pag_cat, todo, parada;
    for (int k = 0; k < veces; ++k) {
      const MedidaListado m = MideListado(raiz + "/obra" + std::to_string(n), *modelo, n);
      medidas.push_back({n, m});
      const double doc_mb = m.documento / 1e6;
      double carga[3] = {0, 0, 0};
      getloadavg(carga, 3);
      std::printf("%6d %8.2fM %7.0f %8.0f %13.0f %7.2f %12.0f %11.0f %4.0f(%3.0f) %7.2f %8.1f %9.0f %s"
                  " carga %.1f\n",
                  n, m.listados / 1e6, m.cat, m.abrir, m.pagina, m.cat > 0 ? m.pagina / m.cat : 0.0,
                  m.todo, m.parada, m.pico_kb / 1e3, m.base_kb / 1e3, doc_mb,
                  doc_mb > 0 ? m.pico_kb / 1e3 / doc_mb : 0.0, m.reabrir,
                  m.reabre_general ? "(general)" : "(NO muestra el general)", carga[0]);
      std::fflush(stdout);
      fs::remove_all(raiz + "/obra" + std::to_string(n));
      pag.push_back(m.pagina);
      pag_cat.push_back(m.cat > 0 ? m.pagina / m.cat : 0.0);
      todo.push_back(m.todo);
      parada.push_back(m.parada);
    }
    if (veces > 1)
      std::printf("%6d mediana de %d: listar→pág %.0f ms, pág/cat %.2f, listar→todo %.0f ms,"
                  " parada máx %.0f ms\n",
                  n, veces, Mediana(pag), Mediana(pag_cat), Mediana(todo), Mediana(parada));
  }
  if (!medidas.empty()) {
    std::printf("\nLo mismo en tiempo de CPU (ms; cat: su proceso; la ventana: su hilo)\n");
    std::printf("%6s %7s %8s %13s %12s %10s %11s\n", "N", "cat", "abrir", "listar→pág", "listar→todo",
                "pág→todo", "parada máx");
    for (const auto& [n, m] : medidas)
      std::printf("%6d %7.0f %8.0f %13.0f %12.0f %10.0f %11.0f\n", n, m.cat_cpu, m.abrir_cpu,
                  m.pagina_cpu, m.todo_cpu, m.todo_cpu - m.pagina_cpu, m.parada_cpu);
  }
  if (!ejecucion) {
    fs::remove_all(raiz);
    return 0;
  }

  // The headless runner, every registered window; several runners (builds
  // to compare) take turns on each element, so that the load they meet is
  // alike. Each run of an element follows a bare start of the same runner,
  // and the median is of those differences: the machine's load changes
  // between pairs far more than within one.
  std::printf("\nEjecución sin ventanas: mediana de %d diferencias con un arranque pelado justo "
              "antes, ms, pared / CPU\n", repite);
  for (size_t k = 0; k < runners.size(); ++k)
    std::printf("  [%zu] %s\n", k + 1, runners[k].c_str());
  auto mide = [&](const std::vector<std::vector<std::string>>& args) {
    std::vector<std::vector<double>> pared(args.size()), cpu(args.size());
    for (int k = 0; k < repite; ++k)
      for (size_t j = 0; j < args.size(); ++j) {
        const Tiempo t = Mide(args[j]);
        pared[j].push_back(t.pared);
        cpu[j].push_back(t.cpu);
      }
    std::vector<Tiempo> r;
    for (size_t j = 0; j < args.size(); ++j) r.push_back({Mediana(pared[j]), Mediana(cpu[j])});
    return r;
  };
  auto mide_sobre = [&](const std::vector<std::vector<std::string>>& args,
                        const std::vector<std::vector<std::string>>& pelados) {
    std::vector<std::vector<double>> pared(args.size()), cpu(args.size());
    for (int k = 0; k < repite; ++k)
      for (size_t j = 0; j < args.size(); ++j) {
        const Tiempo p = Mide(pelados[j]), t = Mide(args[j]);
        pared[j].push_back(t.pared - p.pared);
        cpu[j].push_back(t.cpu - p.cpu);
      }
    std::vector<Tiempo> r;
    for (size_t j = 0; j < args.size(); ++j) r.push_back({Mediana(pared[j]), Mediana(cpu[j])});
    return r;
  };
  for (bool talmor : {false, true}) {
    const std::string carpeta = raiz + (talmor ? "/talmor" : "/zelvarin");
    auto argumentos = [&](const std::string& titulo, const std::string& codigo) {
      std::vector<std::vector<std::string>> r;
      for (const auto& runner : runners) {
        std::vector<std::string> a{runner};
        if (talmor) a.push_back("--talmor");
        a.insert(a.end(), {carpeta, titulo, codigo});
        r.push_back(a);
      }
      return r;
    };
    const auto args_pelado = argumentos("(nada)", "NOEXISTE");
    const std::vector<Tiempo> pelado = mide(args_pelado);
    std::printf("%s, arranque pelado:", talmor ? "Talmor" : "Zelvarin");
    for (const Tiempo& t : pelado) std::printf("  %6.1f / %6.1f", t.pared, t.cpu);
    std::printf("\n");
    for (const auto& e : talmor ? tal : zel) {
      if (e.titulo.empty()) {
        std::printf("  %-6s (sus valores por defecto no se calculan y no hay ejemplo guardado)\n",
                    e.codigo.c_str());
        continue;
      }
      const auto args = argumentos(e.titulo, e.codigo);
      bool fallo = false;
      for (const auto& a : args) {
        int estado = 0;
        Ejecuta(a, &estado);
        fallo = fallo || estado != 0;
      }
      const std::vector<Tiempo> t = mide_sobre(args, args_pelado);
      std::printf("  %-6s", e.codigo.c_str());
      for (const Tiempo& d : t) std::printf("  %6.1f / %6.1f", d.pared, d.cpu);
      std::printf("%s  %s\n", fallo ? " (falló)" : "", e.titulo.c_str());
      std::fflush(stdout);
    }
  }
  // The same work in one process per program: the first (cold) run and the
  // median of the next, wall and CPU; no process start to subtract.
  std::printf("\nEjecución en el propio proceso (ms: primera vez; mediana de %d: pared / CPU)\n",
              repite);
  for (bool talmor : {false, true}) {
    const std::string salida = raiz + "/mide.txt";
    Ejecuta({yo, "--mide-ejecucion", talmor ? "talmor" : "zelvarin",
             raiz + (talmor ? "/talmor" : "/zelvarin"), std::to_string(repite)},
            nullptr, salida);
    std::printf("%s\n%s", talmor ? "Talmor" : "Zelvarin", Lee(salida).c_str());
  }
  fs::remove_all(raiz);
  return 0;
}
