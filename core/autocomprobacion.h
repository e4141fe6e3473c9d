#pragma once
// What an element window tells the self-check harness about itself, next
// to its layout (VentanaElemento::DeclaraAutocomprobacion): which result
// boxes are safety coefficients, which boxes are actions (adding to the
// checked effect or relieving it), which are the section's resistance
// (a size, a bar count, a diameter, a grade), which boxes mirror which, the
// switches of its rules and the box that moves a load across each, the
// boxes an SI work holds in other units than a technical one, and the
// clauses in which the two EHE editions differ for it; and the sound bounds
// its results must keep (Cota): a figure the window shows held, after every
// run that calculates, against an independent model of the same element
// (a column's load factor against the strain-compatibility capacity of its
// section, a footing's reactions against the loads they balance).
//
// The harness (tests/autocomprobacion_test.cpp) loads the window's stored
// elements, changes those boxes in the data file as a user would have
// typed them, and holds the window to what statics asks of any check: more
// load or a weaker section never raises a coefficient, the same element in
// either unit system or mirrored gives the same results, and so on. A rise
// that is right (a relieving load, an axial force below the balance point)
// is declared with its reason, never left out.
//
// Every window declares at least one bound and one resistance the harness
// tries (one with no reason, or one whose reason names the coefficients it
// frees); a gap still open is declared as an open finding named "Cota" or
// "Resistencia" (Pendiente), printed on every run.
//
// Controls are named as the data file names them: "TxtQ(3)", "LePil(12)",
// "txtTramo(0)"; a picker's property after a point: "UCArmPilar(1).NumBarras",
// "UCCercos.Diametro", "UCArmPilar(0).Diametro".
//
//   void FrmPilHorm::DeclaraAutocomprobacion(Autocomprobacion& a) const {
//     a.Coeficientes({"TxtRes1", "TxtRes2"});
//     a.Accion("TxtQ(3)");                       // N: adds
//     a.Resistencia("txtTramo(3)", 1);            // 1 cm less
//     a.Resistencia("UCArmPilar(1).NumBarras");   // one bar fewer
//     a.Espejo("txtTramo(3)", "txtTramo(4)").Resultados({});
//     a.Cota("load factor within the section's capacity",
//            CotaDeUltimoCalculo<FrmPilHorm>(
//                [](const DatosVentanaPilar& d, const ResultadoPilar& r) {
//                  return CotaPilar(CotaDePilar(d.pilar, r, d.ehe));
//                }));
//   }
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv {

class VentanaElemento;
class Formulario;

class Autocomprobacion {
 public:
  // An action box: adding (more of it never raises a coefficient) or
  // relieving (it may; it is also run absent, as an action that can be
  // absent must be). `razon` says why a rise is right where it is.
  enum class Efecto { Suma, Alivia, Ambos };
  // Where the rise of an action's or a resistance's `suben` is right: a
  // test on the calculated window (its boxes and results) as it stands
  // before the change (a column below its balance point may pass it and
  // still read safer). Outside it the rise is a fault like any other (an
  // axial force above the balance point raising a column's coefficient).
  template <class Dato>
  struct ConCondicion {
    std::string condicion;
    std::function<bool(const Formulario&)> cuando;
    Dato& Cuando(std::string que, std::function<bool(const Formulario&)> f) {
      condicion = std::move(que);
      cuando = std::move(f);
      return static_cast<Dato&>(*this);
    }
    // A coefficient of `suben` whose rise is right by a statics of its own
    // (a footing's soil by its bearing area, its bars by the pressure under
    // the cantilever; a support's bending by its limit block, its shear by
    // its depth): its condition instead of `cuando`.
    // `como_sube`: the sound figure that bounds this coefficient's rise
    // alone (ComoSube), where the others the step frees have none. A
    // coefficient may take several conditions, each with its own figure or
    // none: the first that holds frees it.
    struct CondicionCoeficiente {
      std::string coeficiente, que;
      std::function<bool(const Formulario&)> f;
      std::string como_sube;
    };
    std::vector<CondicionCoeficiente> cuando_coeficiente;
    Dato& CuandoPara(std::string coeficiente, std::string que,
                     std::function<bool(const Formulario&)> f, std::string figura = {}) {
      cuando_coeficiente.push_back(
          {std::move(coeficiente), std::move(que), std::move(f), std::move(figura)});
      return static_cast<Dato&>(*this);
    }
    // The Figura of the sound model whose rise on the same step bounds
    // the rise of `suben` (a column's strain-compatibility load factor at
    // the design moments built from the typed boxes): a coefficient may
    // rise by no larger ratio than the figure, with a slack of 1 %, or as
    // far as the figure itself: a simplified rating below the sound one
    // (a reduction by a table of the axial force alone) may close on it
    // faster than the figure moves, or rise while the figure falls, and a
    // reading still below it is on its safe side; a rise past the figure
    // is a fault. The figure itself is the sound model's and no
    // coefficient of the window.
    std::string como_sube;
    Dato& ComoSube(std::string figura) {
      como_sube = std::move(figura);
      return static_cast<Dato&>(*this);
    }
  };
  // Ambos: adding for every coefficient but those in `suben`, which it may
  // raise for the reason given (an axial force below the balance point).
  struct DatoAccion : ConCondicion<DatoAccion> {
    std::string caja;
    Efecto efecto = Efecto::Suma;
    std::string razon;
    std::vector<std::string> suben;
    // A value to try where the stored element holds none (a moment 0), in
    // the box's units in a technical work.
    double tipico = 0;
    DatoAccion& Tipico(double v) {
      tipico = v;
      return *this;
    }
    // A load whose nature the window never asks (a tip load, a span's
    // point load): it may be absent (CTE DB SE table 4.1, a favourable
    // variable action at 0), so the element with it typed never reads
    // better than with its box at 0: no coefficient above the absent run's.
    bool puede_faltar = false;
    DatoAccion& PuedeFaltar() {
      puede_faltar = true;
      return *this;
    }
    // Typed into its box on the loaded element, as a user types it, so that
    // the window's own handlers follow it (factors it derives from the
    // action into boxes of their own), instead of changed in the data file
    // (which leaves those boxes as stored).
    bool tecleada = false;
    DatoAccion& Tecleada() {
      tecleada = true;
      return *this;
    }
    // `paso` times it must lower each of `cajas` strictly (where `cuando`
    // holds on the run before): a force that never reaches the check leaves
    // them as they were. A box may be a hidden keeper of a shown figure at
    // full precision, and the step large enough to move what the window
    // holds rounded (factors in boxes of two decimals).
    struct DatoEstricta {
      std::vector<std::string> cajas;
      std::string que;
      double paso = 1.5;
      std::function<bool(const Formulario&)> cuando;
    };
    std::optional<DatoEstricta> estricta;
    DatoAccion& Estricta(std::vector<std::string> cajas, std::string que, double paso,
                         std::function<bool(const Formulario&)> cuando) {
      estricta = DatoEstricta{std::move(cajas), std::move(que), paso, std::move(cuando)};
      return *this;
    }
  };
  // A resistance: the box's number less `paso` (a size) or, for a picker
  // property, one bar fewer (NumBarras), one diameter lower (Diametro), a
  // wider spacing (Separacion, +paso); a list of grades one place towards
  // the weaker (`paso` -1 or +1 on the list's index).
  struct DatoResistencia : ConCondicion<DatoResistencia> {
    std::string caja;
    double paso = 0;
    // Why a weaker section may read safer, and which coefficients (none
    // named: every one), as a thinner slab's own weight falls with it.
    std::string razon;
    std::vector<std::string> suben;
    // Its condition (Cuando): a lighter footing eases the soil only while
    // its pressure rises with the load; or a coefficient's own (CuandoPara).
  };
  // Two inputs that swap to describe the same element from its other side,
  // and the result boxes that swap with them (the others stay).
  struct DatoEspejo {
    std::vector<std::pair<std::string, std::string>> entradas;
    std::vector<std::pair<std::string, std::string>> resultados;
    DatoEspejo& Y(std::string a, std::string b) {
      entradas.emplace_back(std::move(a), std::move(b));
      return *this;
    }
    DatoEspejo& Resultados(std::vector<std::pair<std::string, std::string>> r) {
      resultados = std::move(r);
      return *this;
    }
    // The swap describes the element from its other side only while `caja`
    // holds `valor` as stored (one load stretch: several stretches, laid
    // from the left, do not mirror by swapping boxes).
    DatoEspejo& SoloCon(std::string caja, std::string valor) {
      condiciones.emplace_back(std::move(caja), std::move(valor));
      return *this;
    }
    std::vector<std::pair<std::string, std::string>> condiciones;
    // ... and while `a` and `b` hold the same stored value (a column turned
    // a quarter round is the same column only while its four faces carry
    // the same bars).
    DatoEspejo& SoloConIguales(std::string a, std::string b) {
      iguales.emplace_back(std::move(a), std::move(b));
      return *this;
    }
    std::vector<std::pair<std::string, std::string>> iguales;
    // Result boxes that are no coefficient (a bar's length) and read the
    // same from the other side, each against its pair: the same text.
    DatoEspejo& Cajas(std::vector<std::pair<std::string, std::string>> c) {
      for (auto& x : c) cajas.push_back(std::move(x));
      return *this;
    }
    std::vector<std::pair<std::string, std::string>> cajas;
  };
  // A switch of a rule (short or slender, a class, a range's edge): `caja`
  // stepped from `desde` to `hasta` in `pasos` steps moves the element
  // across it in the direction of more load or a weaker section, so no
  // coefficient may rise on the way.
  struct DatoInterruptor : ConCondicion<DatoInterruptor> {
    std::string que, caja;
    double desde = 0, hasta = 0;
    int pasos = 20;
    // Coefficients of another member the step relieves (the tension bars
    // under more compression), with the reason; one of them may hold only
    // under a statics of its own on the run before the step (CuandoPara: a
    // section's capacity under a fixed moment grows with the compression
    // below its balance point).
    std::vector<std::string> suben;
    std::string razon;
  };
  // A box along which the coefficients run without a step: typed (as a
  // user types it) at each of `valores` and `paso` above it, no
  // coefficient moves by more than `tolerancia` of itself and the last
  // digit its box shows.
  struct DatoContinuidad {
    std::string que, caja;
    std::vector<double> valores;
    double paso = 0, tolerancia = 0;
  };
  // A box an SI work holds in other units: SI number = technical x factor.
  // TxtQ(i) boxes carry their own factor (LbQSI(i)) and need no line.
  struct Unidad {
    std::string caja;
    double factor = 1;
  };

  void Coeficientes(std::vector<std::string> cajas) {
    for (auto& c : cajas) coeficientes_.push_back(std::move(c));
  }
  // Result boxes whose figure grows as the element gets worse (a crack
  // width, a settlement, a bearing pressure against a fixed allowable): the
  // harness holds their inverse as a coefficient, so every property reads
  // them the right way round (zero, nothing demanded, as above any figure).
  void Demandas(std::vector<std::string> cajas) {
    for (auto& c : cajas) {
      demandas_.push_back(c);
      coeficientes_.push_back(std::move(c));
    }
  }
  // A figure the window lists but shows in no box (a cantilever's tip
  // deflection against its limit), read from its last result as a
  // coefficient is from its box: the larger the safer, 1 at the limit,
  // nothing where it does not apply. Actions, resistances and switches
  // hold it as any coefficient, and name it in `suben` by `nombre`.
  using FuncionFigura = std::function<std::optional<double>(const VentanaElemento&)>;
  struct DatoFigura {
    std::string nombre;
    FuncionFigura f;
  };
  void Figura(std::string nombre, FuncionFigura f) {
    figuras_.push_back({std::move(nombre), std::move(f)});
  }
  const std::vector<DatoFigura>& Figuras() const { return figuras_; }
  bool EsFigura(const std::string& nombre) const {
    return std::any_of(figuras_.begin(), figuras_.end(),
                       [&](const DatoFigura& x) { return x.nombre == nombre; });
  }

  // The unrounded figure a coefficient box shows, read from the window's
  // last result. The editions are compared on it within 0.5 % alone; on
  // the boxes' texts the comparison must allow each one's rounding (half a
  // unit of its last shown digit), which on a small coefficient hides a
  // clause's fault of several per cent (0.27 shown for 0.2749 and 0.2651).
  // Its figure must round to what the box shows.
  void SinRedondear(std::string caja, FuncionFigura f) {
    sin_redondear_.push_back({std::move(caja), std::move(f)});
  }
  const std::vector<DatoFigura>& CifrasSinRedondear() const { return sin_redondear_; }

  // A figure a ComoSube names: the sound model's, held as no coefficient.
  bool EsFiguraSana(const std::string& nombre) const {
    const auto nombra = [&](const auto& v) {
      return std::any_of(v.begin(), v.end(), [&](const auto& x) {
        return x.como_sube == nombre ||
               std::any_of(x.cuando_coeficiente.begin(), x.cuando_coeficiente.end(),
                           [&](const auto& c) { return c.como_sube == nombre; });
      });
    };
    return nombra(acciones_) || nombra(resistencias_) || nombra(interruptores_);
  }

  bool EsDemanda(const std::string& caja) const {
    return std::find(demandas_.begin(), demandas_.end(), caja) != demandas_.end();
  }
  DatoAccion& Accion(std::string caja, Efecto e = Efecto::Suma, std::string razon = {},
                     std::vector<std::string> suben = {}) {
    DatoAccion x;
    x.caja = std::move(caja);
    x.efecto = e;
    x.razon = std::move(razon);
    x.suben = std::move(suben);
    acciones_.push_back(std::move(x));
    return acciones_.back();
  }
  DatoResistencia& Resistencia(std::string caja, double paso = 0, std::string razon = {},
                               std::vector<std::string> suben = {}) {
    resistencias_.push_back({{}, std::move(caja), paso, std::move(razon), std::move(suben)});
    return resistencias_.back();
  }
  // A resistance declared already (nullptr: none), to name a further
  // coefficient or figure it may raise, with its reason and condition.
  DatoResistencia* ResistenciaDeclarada(const std::string& caja) {
    for (auto& r : resistencias_)
      if (r.caja == caja) return &r;
    return nullptr;
  }
  DatoEspejo& Espejo(std::string a, std::string b) {
    espejos_.push_back({});
    return espejos_.back().Y(std::move(a), std::move(b));
  }
  DatoInterruptor& Interruptor(std::string que, std::string caja, double desde, double hasta,
                               int pasos = 20, std::vector<std::string> suben = {},
                               std::string razon = {}) {
    DatoInterruptor x;
    x.que = std::move(que);
    x.caja = std::move(caja);
    x.desde = desde;
    x.hasta = hasta;
    x.pasos = pasos;
    x.suben = std::move(suben);
    x.razon = std::move(razon);
    interruptores_.push_back(std::move(x));
    return interruptores_.back();
  }
  void Continuidad(std::string que, std::string caja, std::vector<double> valores, double paso,
                   double tolerancia) {
    continuidades_.push_back(
        {std::move(que), std::move(caja), std::move(valores), paso, tolerancia});
  }
  // A box the window keeps as the sum of others while they are typed (a
  // footing's length from its cantilevers, columns and gap; a wall's
  // footing width from its stem, heel and toe): every run takes the total
  // from its parts as the window's handlers would, and the total is never
  // varied alone (a stored element whose parts do not add up is refused,
  // which no typing reaches).
  struct DatoSuma {
    std::string total;
    std::vector<std::string> partes;
  };
  void Suma(std::string total, std::vector<std::string> partes) {
    sumas_.push_back({std::move(total), std::move(partes)});
  }
  const std::vector<DatoSuma>& Sumas() const { return sumas_; }
  // A box stored as none that the harness's input draws give a value about
  // `tipico` (its technical units, either sign where its range admits it),
  // where the size of its array's other boxes would carry the element out
  // of what the check admits (a column's moment drawn at its load).
  void Sorteo(std::string caja, double tipico) {
    sorteos_.emplace_back(std::move(caja), tipico);
  }
  const std::vector<std::pair<std::string, double>>& Sorteos() const { return sorteos_; }
  // The value declared for `caja` (its name compared without regard to
  // case, as the data files spell it either way); 0: none.
  double TipicoSorteo(const std::string& caja) const {
    const auto igual = [](const std::string& x, const std::string& y) {
      return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
               return std::tolower(static_cast<unsigned char>(p)) ==
                      std::tolower(static_cast<unsigned char>(q));
             });
    };
    for (const auto& [c, v] : sorteos_)
      if (igual(c, caja)) return v;
    return 0;
  }
  // A box whose admitted values hang on other inputs (a fill's slope no
  // steeper than its friction angle, which a list's row may set): where a
  // drawn variation leaves it above `tope`, read from the drawn inputs as
  // the data file holds them ("CmbTerr.ListIndex", "TxtAngulo"), the draw
  // takes it again below that, so that it lands inside what the window
  // admits instead of being refused.
  using LeeGuardado = std::function<std::optional<double>(const std::string&)>;
  using FuncionTope = std::function<std::optional<double>(const LeeGuardado&)>;
  struct DatoTope {
    std::string caja, que;
    FuncionTope tope;
  };
  void TopeDeSorteo(std::string caja, std::string que, FuncionTope f) {
    topes_.push_back({std::move(caja), std::move(que), std::move(f)});
  }
  const std::vector<DatoTope>& Topes() const { return topes_; }
  void UnidadSI(std::string caja, double factor) {
    unidades_.push_back({std::move(caja), factor});
  }
  // The window runs in one unit system only (Talmor's checks are SI): the
  // harness compares nothing across systems, for the reason given.
  void SinOtroSistema(std::string razon) { sin_otro_sistema_ = std::move(razon); }
  // A clause in which EHE-98 and EHE-08 give this element different
  // figures, and the coefficients it moves; every coefficient no clause
  // names must agree within 0.5 % on the same element. Where the clause
  // gives the direction (EHE-98's 0.85 fcd never lets a section carry
  // more), NoMayorEn98 names the coefficients that EHE-98 never reads
  // above EHE-08 (within the same 0.5 %). Where the clause reaches the
  // element under one option only (a lintel's control-level factors are
  // the concrete's, not the steel profile's), Cuando names it: on a run
  // where it is false (on the element as calculated in the base run's
  // edition) the coefficients are compared like any other.
  struct DatoEdicion : ConCondicion<DatoEdicion> {
    std::string clausula;
    std::vector<std::string> coeficientes;
    std::vector<std::string> no_mayor_en_98;
    DatoEdicion& NoMayorEn98(std::vector<std::string> c) {
      for (auto& x : c) no_mayor_en_98.push_back(std::move(x));
      return *this;
    }
    // The clause also decides whether the element calculates at all (a
    // tie beam's capacity against its footing overturning): where it
    // holds, one edition refusing and the other not is its effect.
    bool decide_rechazo = false;
    DatoEdicion& DecideRechazo() {
      decide_rechazo = true;
      return *this;
    }
  };
  // The clauses most windows share.
  static constexpr const char* kCortanteEHE =
      "EHE-98 art. 44.2.3.2.2 against EHE-08 art. 44.2.3.2.2 (the shear's concrete share)";
  static constexpr const char* kFcdEHE =
      "EHE-98 art. 39.5 (0.85 fcd in the compressed block) against EHE-08 art. 39.4 (fcd)";
  // No direction: EHE-08's strength is the larger below h = 0.367 m and the
  // smaller above it.
  static constexpr const char* kFlechaEHE =
      "EHE-98 art. 50.2.2.2 (the cracking moment from 0.37 fck^(2/3)) against EHE-08 art. "
      "50.2.2.2 and 39.1 (from fctm,fl = max((1.6 - h) fctm, fctm))";
  static constexpr const char* kControlEHE =
      "EHE-98 art. 95.5 against EHE-08 art. 12 (the load factors by control level)";
  static constexpr const char* kTirantesEHE = "EHE-98 art. 59 against EHE-08 art. 58 (the footing's ties)";
  DatoEdicion& EdicionDistinta(std::vector<std::string> coeficientes, std::string clausula) {
    DatoEdicion x;
    x.clausula = std::move(clausula);
    x.coeficientes = std::move(coeficientes);
    ediciones_.push_back(std::move(x));
    return ediciones_.back();
  }
  // A fault the harness found and that is not corrected yet: a rise of the
  // named coefficients when `caja` adds or weakens (or, named by its own
  // words, "mirrored (txtTramo(3))", a comparison that differs). The harness prints it
  // on every run instead of failing, until the rule is corrected and the
  // line removed; it is never a reason for a rise to be right.
  struct Pendiente {
    std::string caja;
    std::vector<std::string> coeficientes;
    std::string que;
  };
  void Pendiente(std::string caja, std::vector<std::string> coeficientes, std::string que) {
    pendientes_.push_back({std::move(caja), std::move(coeficientes), std::move(que)});
  }
  const std::vector<struct Pendiente>& Pendientes() const { return pendientes_; }
  // An open finding of the declaration itself, named by its box and no
  // coefficient (a declared box no base changes, a result box showing a
  // coefficient the declaration leaves out, a rise freed with no
  // condition): printed on every run instead of failing.
  bool PendienteDeclaracion(const std::string& caja) const {
    return std::any_of(pendientes_.begin(), pendientes_.end(), [&](const struct Pendiente& p) {
      return p.caja == caja && p.coeficientes.empty();
    });
  }
  // A result box that a caption beside it calls a coefficient and that is
  // no safety coefficient (a friction coefficient), with the reason.
  void NoEsCoeficiente(std::string caja, std::string razon) {
    no_coeficientes_.emplace_back(std::move(caja), std::move(razon));
  }
  bool EsNoCoeficiente(const std::string& caja) const {
    return std::any_of(no_coeficientes_.begin(), no_coeficientes_.end(),
                       [&](const auto& x) { return x.first == caja; });
  }

  // A sound bound: after every run of the window that calculates (each
  // stored element, each variation, each scaled or stepped run) the harness
  // calls `f` on the window that ran, which reads its own last input and
  // result (VentanaCalculo::UltimaEntrada, UltimoResultado). `f` returns
  // what breaches the bound (the element's figures, the window's figure and
  // the sound one) or nothing; a breach fails with the window, the run and
  // that text. `f` must be cheap: it runs on every one of the harness's runs.
  using FuncionCota = std::function<std::optional<std::string>(const VentanaElemento&)>;
  struct DatoCota {
    std::string que;
    FuncionCota f;
  };
  void Cota(std::string que, FuncionCota f) { cotas_.push_back({std::move(que), std::move(f)}); }
  const std::vector<DatoCota>& Cotas() const { return cotas_; }
  // A breach of the bound `que` the harness found and that is not corrected
  // yet: printed, with its case, instead of failing, until the window is
  // corrected and the line removed.
  struct CotaPendiente {
    std::string que, razon;
  };
  void CotaPendiente(std::string que, std::string razon) {
    cotas_pendientes_.push_back({std::move(que), std::move(razon)});
  }
  const std::vector<struct CotaPendiente>& CotasPendientes() const { return cotas_pendientes_; }

  // A figure the window proposes into a box as the user edits its inputs
  // (a column's take-down: the axial force from the spans and the facade):
  // typing more of any of `acciones` (while it shows) never lowers it. The
  // harness loads each base element, types each action box with its own
  // value and then with more of it, and reads `caja` after each.
  struct DatoPropuesta {
    std::string caja;
    std::vector<std::string> acciones;
  };
  void Propuesta(std::string caja, std::vector<std::string> acciones) {
    propuestas_.push_back({std::move(caja), std::move(acciones)});
  }
  const std::vector<DatoPropuesta>& Propuestas() const { return propuestas_; }

  // A window that takes its bars either as bars or as the forces they
  // carry ("Dar diámetros" / "Dar cuantías"): `barras` and `cuantias` name
  // the two options as the data file does, and `traslado` gives, on the
  // window just calculated in the bar mode, the capacity mode's boxes with
  // the texts that carry the same steel (each group's As·fyd in the box's
  // units, as that run's input took it; the spacing and the diameter the
  // capacity mode shows beside it). The harness types them into the
  // capacity mode: no coefficient may read higher than with the bars, nor
  // more than 5 % lower (the capacity mode knows less of the bars' layout,
  // never more).
  using FuncionTraslado =
      std::function<std::vector<std::pair<std::string, std::string>>(const VentanaElemento&)>;
  struct DatoModos {
    std::string barras, cuantias;
    FuncionTraslado traslado;
    // Where the capacity mode may read more than 5 % lower, for what the
    // bars show and the capacities cannot say (which bar stands in a
    // column's corner): a test on the bar mode's run, with the reason and
    // the coefficients it frees. It never lets the capacity mode read
    // higher.
    std::string razon_menor;
    std::vector<std::string> menores;
    std::function<bool(const Formulario&)> menor_cuando;
    DatoModos& MenorCuando(std::vector<std::string> coeficientes, std::string razon,
                           std::function<bool(const Formulario&)> f) {
      menores = std::move(coeficientes);
      razon_menor = std::move(razon);
      menor_cuando = std::move(f);
      return *this;
    }
  };
  DatoModos& Modos(std::string barras, std::string cuantias, FuncionTraslado f) {
    modos_ = DatoModos{std::move(barras), std::move(cuantias), std::move(f), {}, {}, {}};
    return *modos_;
  }
  const std::optional<DatoModos>& ModosDeArmado() const { return modos_; }

  // The same element through a sibling window (the existing-structure
  // window of a new-design one, the floor window of a beam, the section
  // checker's check of a column): `traslado` gives, on this window just
  // calculated, the sibling's boxes with the texts that describe the same
  // element (its grades as measured strengths with the partial factors
  // that make fcd and fyd equal, the panel's code edition); the boxes both
  // windows name alike carry over as this element's data file holds them.
  // The harness loads that element into the sibling `codigo` on every base:
  // each pair (this window's coefficient, the sibling's) agrees within 2 %
  // (and the boxes' last digit), unless a declared difference names the
  // clause in which the two differ for that coefficient and a condition,
  // on this window as calculated, that can be false. A refusal of the
  // sibling where this window calculates is a difference as well (named
  // by kRechazoHermano).
  static constexpr const char* kRechazoHermano = "refused";
  struct DatoHermano {
    std::string codigo;
    FuncionTraslado traslado;
    std::vector<std::pair<std::string, std::string>> pares;
    struct Diferencia {
      std::string coeficiente, clausula;
      std::function<bool(const Formulario&)> cuando;
      // What the clause makes the sibling's coefficient over this window's
      // (unset: any quotient); the pair is excused only within the
      // sibling's 2 % of it.
      std::function<double(const Formulario&)> cociente;
      // Or the least and the largest quotient the clause allows, where it
      // moves the figure one way by an amount the typed boxes bound (the
      // pair excused within the sibling's 2 % beyond them).
      std::function<std::pair<double, double>(const Formulario&)> rango;
    };
    std::vector<Diferencia> diferencias;
    DatoHermano& DifiereEn(std::string coeficiente, std::string clausula,
                           std::function<bool(const Formulario&)> cuando) {
      diferencias.push_back(
          {std::move(coeficiente), std::move(clausula), std::move(cuando), {}, {}});
      return *this;
    }
    // The last difference holds only as far as the clause moves the
    // figure: the sibling's coefficient at `cociente` times this window's.
    DatoHermano& HastaCociente(std::function<double(const Formulario&)> cociente) {
      diferencias.back().cociente = std::move(cociente);
      return *this;
    }
    // The last difference holds only within [least, largest] times this
    // window's coefficient.
    DatoHermano& EntreCocientes(
        std::function<std::pair<double, double>(const Formulario&)> rango) {
      diferencias.back().rango = std::move(rango);
      return *this;
    }
  };
  DatoHermano& Hermano(std::string codigo, FuncionTraslado f,
                       std::vector<std::pair<std::string, std::string>> pares) {
    hermanos_.push_back({std::move(codigo), std::move(f), std::move(pares), {}});
    return hermanos_.back();
  }
  const std::vector<DatoHermano>& Hermanos() const { return hermanos_; }

  // Buttons that show another view of the same element (a band's sketch
  // in place of its partner's): no option, so a box one of them brings
  // into sight is no hidden box, however the element was left. The harness
  // clicks each in turn on the loaded window; a box stays hidden only
  // where no view shows it.
  void Vistas(std::vector<std::string> botones) {
    for (auto& b : botones) vistas_.push_back(std::move(b));
  }
  const std::vector<std::string>& BotonesDeVista() const { return vistas_; }

  // The window takes no code edition (steel, timber, masonry, ground).
  void NoTomaEdicion() { sin_edicion_ = true; }

  const std::vector<std::string>& Coeficientes() const { return coeficientes_; }
  const std::vector<DatoAccion>& Acciones() const { return acciones_; }
  const std::vector<DatoResistencia>& Resistencias() const { return resistencias_; }
  const std::vector<DatoEspejo>& Espejos() const { return espejos_; }
  const std::vector<DatoInterruptor>& Interruptores() const { return interruptores_; }
  const std::vector<DatoContinuidad>& Continuidades() const { return continuidades_; }
  const std::vector<Unidad>& Unidades() const { return unidades_; }
  const std::string& SinOtroSistema() const { return sin_otro_sistema_; }
  const std::vector<DatoEdicion>& EdicionesDistintas() const { return ediciones_; }
  bool SinEdicion() const { return sin_edicion_; }
  bool Vacia() const { return coeficientes_.empty(); }

 private:
  std::vector<std::string> coeficientes_;
  std::vector<std::string> demandas_;
  std::vector<DatoAccion> acciones_;
  std::vector<DatoResistencia> resistencias_;
  std::vector<DatoEspejo> espejos_;
  std::vector<DatoInterruptor> interruptores_;
  std::vector<DatoContinuidad> continuidades_;
  std::vector<Unidad> unidades_;
  std::vector<DatoSuma> sumas_;
  std::vector<std::pair<std::string, double>> sorteos_;
  std::vector<DatoTope> topes_;
  std::vector<DatoEdicion> ediciones_;
  std::vector<struct Pendiente> pendientes_;
  std::vector<std::pair<std::string, std::string>> no_coeficientes_;
  std::vector<DatoCota> cotas_;
  std::vector<DatoPropuesta> propuestas_;
  std::vector<DatoFigura> figuras_;
  std::vector<DatoFigura> sin_redondear_;
  std::vector<struct CotaPendiente> cotas_pendientes_;
  std::optional<DatoModos> modos_;
  std::vector<DatoHermano> hermanos_;
  std::vector<std::string> vistas_;
  std::string sin_otro_sistema_;
  bool sin_edicion_ = false;
};

}  // namespace zv
