/*
 * Checks the number reading, formatting, rounding and conversion routines against tables of inputs
 * and expected results. The tables for LeeNumero, the Formato routines and PrintUsing are plain
 * functions that their TESTs call, so the locale test can run all three again under a comma locale
 * and expect the same results. SeparadorInstalado swaps the global SepDecimal for one scope, so a
 * formatting test controls the separator it sees. NumeroDeError turns a raised AppError into its
 * number, so error cases compare against err codes like any other value.
 */
#include "core/numeros.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <cstdlib>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/globales.h"
#include "tests/support/locale_coma.h"

namespace zv {
namespace {

class SeparadorInstalado {
 public:
  // The member initializer runs before the body, so anterior_ holds the separator in force before
  // this install, never the new one.
  explicit SeparadorInstalado(std::string sep) : anterior_(SepDecimal) {
    SepDecimal = std::move(sep);
  }
  ~SeparadorInstalado() { SepDecimal = anterior_; }

 private:
  std::string anterior_;
};

// Runs f and returns the number of the AppError it raised, or 0 when f returned normally; any
// other exception is not caught here.
int NumeroDeError(const std::function<void()>& f) {
  try {
    f();
  } catch (const AppError& e) {
    return e.number();
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Each table is a function so that the locale test below can run it again.

void TablaLeeNumero() {
  struct Caso {
    std::string entrada;
    double valor;
    std::string queda;  // the caller's text afterwards
  };
  const std::vector<Caso> casos = {
      // The thousands separator means nothing: the comma becomes the point
      // and reading stops at the second point.
      {"1.000,5", 1.0, "1.000.5"},
      {"1,5", 1.5, "1.5"},
      {"2,5", 2.5, "2.5"},
      {" 1 2,5", 12.5, " 1 2.5"},
      {"2 5", 25.0, "2 5"},
      {"12 kN", 12.0, "12 kN"},
      {"-,5", -0.5, "-.5"},
      {"- 3,5", -3.5, "- 3.5"},
      {"+ 3", 3.0, "+ 3"},
      {"\t\n7", 7.0, "\t\n7"},
      {"1e3", 1000.0, "1e3"},
      {"1,5E-3", 0.0015, "1.5E-3"},
      {"1d2", 100.0, "1d2"},
      {"3 e 2", 300.0, "3 e 2"},
      {"3e", 3.0, "3e"},
      {"3e+", 3.0, "3e+"},
      {"1,2,3", 1.2, "1.2,3"},
      {"1.5.3", 1.5, "1.5.3"},
      {".5", 0.5, ".5"},
      {"", 0.0, ""},
      {"abc", 0.0, "abc"},
      {"-", 0.0, "-"},
      {".", 0.0, "."},
      {"&H1F", 31.0, "&H1F"},
      {"&h1f", 31.0, "&h1f"},
      {"&O17", 15.0, "&O17"},
      {"&HFFFF", 65535.0, "&HFFFF"},
      {"&H", 0.0, "&H"},
      {"&HG", 0.0, "&HG"},
      {"1e-400", 0.0, "1e-400"},
      {"1.7976931348623157e308", std::numeric_limits<double>::max(), "1.7976931348623157e308"},
      {std::string(10000, 'a'), 0.0, std::string(10000, 'a')},
      {std::string(9999, ' ') + "7", 7.0, std::string(9999, ' ') + "7"},
      // 1.333... with 9,998 decimals: the nearest double to 4/3.
      {"1," + std::string(9998, '3'), 4.0 / 3.0, "1." + std::string(9998, '3')},
      // 1E-9998 is below the smallest double: reads as 0, not an error.
      {"0," + std::string(9997, '0') + "1", 0.0, "0." + std::string(9997, '0') + "1"},
  };
  for (const Caso& c : casos) {
    // Each case makes three checks: the value, the text the mutable overload leaves in the
    // caller's variable, and the string_view overload. Copying into a non-const texto is what
    // selects the std::string& overload, since the const c.entrada would bind to the string_view
    // one. Messages cut the input to 40 characters because some entries are 10,000 long.
    std::string texto = c.entrada;
    EXPECT_EQ(LeeNumero(texto), c.valor) << "'" << c.entrada.substr(0, 40) << "'";
    EXPECT_EQ(texto, c.queda) << "'" << c.entrada.substr(0, 40) << "'";
    // The read-only form reads the same value and needs no variable.
    EXPECT_EQ(LeeNumero(std::string_view(c.entrada)), c.valor);
  }

  // Beyond the range of a double: an overflow error, never inf.
  for (std::string t : {std::string("1e400"), std::string("-1,5e400"), std::string("1.8e308"),
                        "1" + std::string(9999, '0'), std::string("1e99999999999999999999")}) {
    // t is a non-const copy, so this is again the std::string& form. Each input must raise
    // Overflow rather than return a value, including a 10,000-digit integer and an exponent with
    // more digits than a 64-bit integer holds.
    EXPECT_EQ(NumeroDeError([&] { LeeNumero(t); }), err::Overflow) << t.substr(0, 40);
  }
}

void TablaFormatos() {
  struct Caso {
    std::string obtenido;
    std::string esperado;
  };
  // Installed before casos is built, because every Formato call in the table runs while the vector
  // is initialized; the ',' in the expected texts depends on this order.
  SeparadorInstalado coma(",");
  const std::vector<Caso> casos = {
      {FormatoEntero(12.5), "13"},
      {FormatoEntero(2.5), "3"},
      {FormatoEntero(-2.5), "-3"},
      {FormatoEntero(0.5), "1"},
      {FormatoEntero(-0.4), "0"},
      {FormatoEntero(1e20), "100000000000000000000"},
      {FormatoDec1(1.25), "1,3"},
      {FormatoDec1(0.04), "0,0"},
      {FormatoDec2(3), "3,00"},
      {FormatoDec2(0.005), "0,01"},
      // The doubles of these lie just below the half; their 15-digit forms
      // 2.67500000000000 and 1.00500000000000 round up.
      {FormatoDec2(2.675), "2,68"},
      {FormatoDec2(1.005), "1,01"},
      {FormatoDec2(0.285), "0,29"},
      {FormatoDec2(123456.785), "123456,79"},
      {FormatoDec2(0.1 + 0.2), "0,30"},
      // A value that rounds to zero shows no sign.
      {FormatoDec2(-0.001), "0,00"},
      {FormatoDec2(-0.0), "0,00"},
      {FormatoDec2(-12.345), "-12,35"},
      // Single precision rounds its 7-digit form: 2.675f is 2.6749999523
      // as a double (which rounds down) but 2.675000 as a float.
      {FormatoDec2(2.675f), "2,68"},
      {FormatoDec2(static_cast<double>(2.675f)), "2,67"},
      {FormatoCientifico(250), "2,50 e+02"},
      {FormatoCientifico(0.00123), "1,23 e-03"},
      {FormatoCientifico(-250), "-2,50 e+02"},
      {FormatoCientifico(0), "0,00 e+00"},
      {FormatoCientifico(9.995), "1,00 e+01"},
      {FormatoCientifico(1e300), "1,00 e+300"},
      {FormatoDec1Punto(2.25), "2.3"},
      {FormatoDec2Punto(4), "4.00"},
      {FormatoDec2Punto(0.005), "0.01"},
      {FormatoLibre(0.5), "0.5"},
      {FormatoLibre(12), "12"},
      {FormatoLibre(2.4999999f), "2.5"},
      {FormatoLibre(-0.5), "-.5"},
      {FormatoLibre(-0.25), "-.25"},
      {FormatoLibre(0.25), "0.25"},
      {FormatoLibre(0.1 + 0.2), "0.3"},
      {FormatoLibre(1.0 / 3.0), "0.333333333333333"},
      {FormatoLibre(0.1f), "0.1"},
      {FormatoLibre(static_cast<double>(0.1f)), "0.100000001490116"},
      {FormatoLibre(123456789012345.0), "123456789012345"},
      {FormatoLibre(1e15), "1E+15"},
      {FormatoLibre(0.0001), "0.0001"},
      {FormatoLibre(0.00001), "1E-05"},
      {FormatoLibre(-1.5e-7), "-1.5E-07"},
      {FormatoLibre(1234567.0f), "1234567"},
      {FormatoLibre(12345678.0f), "1.234568E+07"},
      {FormatoLibre(1e300), "1E+300"},
      {FormatoLibre(0.0), "0"},
      {FormatoLibre(-0.0), "0"},
      {FormatoPunto(1.5, "0.00"), "1.50"},
      {FormatoPunto(1, "0.##"), "1."},
      {FormatoPunto(1.25, "0.##"), "1.25"},
      {FormatoPunto(1.2, "0.0#"), "1.2"},
      {FormatoPunto(0, "#"), ""},
      {FormatoPunto(0, "0"), "0"},
      {FormatoPunto(5, "00"), "05"},
      {FormatoPunto(0.5, "#.00"), ".50"},
      {FormatoPunto(-0.5, "#.00"), "-.50"},
      {FormatoPunto(1234567, "#"), "1234567"},
      {FormatoPunto(1234.5, "  0.0"), "1234.5"},
      {FormatoPunto(12345, "#.00E+00"), "1.23E+04"},
      {FormatoPunto(0.000123, "0.0E-00"), "1.2E-04"},
      {FormatoPunto(123, "0.0E-00"), "1.2E02"},
      {FormatoPunto(7, "0 m"), "7 m"},
  };
  // Rows keep only results, not inputs, so a failure is labelled by its index.
  for (size_t i = 0; i < casos.size(); ++i)
    EXPECT_EQ(casos[i].obtenido, casos[i].esperado) << "row " << i;

  {
    // Inner scope: when it closes, punto writes back ',' before otro is installed.
    SeparadorInstalado punto(".");
    EXPECT_EQ(FormatoDec2(0.005), "0.01");
    EXPECT_EQ(FormatoCientifico(250), "2.50 e+02");
  }
  // File forms ignore the user's separator, whatever it is.
  SeparadorInstalado otro("\xC2\xB7");
  // The literal is split in two because a hex escape takes every hex digit that follows it, so
  // \xB7 followed by 3 would form one out-of-range escape. The user form carries the installed
  // bytes, while the Punto forms below still write '.'.
  EXPECT_EQ(FormatoDec1(2.25),
            "2\xC2\xB7"
            "3");
  EXPECT_EQ(FormatoDec1Punto(2.25), "2.3");
  // On return, otro is destroyed first and writes back ',', then coma writes back the separator
  // the test started with.
  EXPECT_EQ(FormatoDec2Punto(4), "4.00");
}

void TablaPrintUsing() {
  struct Caso {
    std::string plantilla;
    std::vector<double> valores;
    std::string esperado;
  };
  // PrintUsing takes an initializer list; expand the table's vectors.
  auto llama = [](const std::string& p, const std::vector<double>& v) {
    // An initializer_list cannot be built from a vector at run time, so each size is spelled out.
    // A row with more than two values reports a failure and compares against an empty string.
    switch (v.size()) {
      case 0:
        return PrintUsing(p);
      case 1:
        return PrintUsing(p, {v[0]});
      case 2:
        return PrintUsing(p, {v[0], v[1]});
      default:
        ADD_FAILURE() << "table row with too many values";
        return std::string();
    }
  };
  // Widths follow the template. In ' ###.## ####', 0.5 fills the 6-wide field as '   .50' and 0
  // leaves the 4-wide field blank. 1075502 needs 7 characters in that 4-wide field, so the third
  // row is 15 long against the template's 12.
  const std::vector<Caso> casos = {
      {" ###.## ####", {3.75, 870}, "   3.75  870"},
      {" ###.## ####", {0.5, 0}, "    .50     "},
      {" ###.## ####", {-12.344, 1075502}, " -12.34 1075502"},
      {"sin campos", {}, "sin campos"},
      {"", {}, ""},
      // '##.#' -> ' #.0'; 0.06 gives '.1', padded to the field's 4.
      {"x ##.#", {0.06}, "x   .1"},
      // '###.' -> ' ##.'; 12.7 gives '13.'.
      {"Total ###.", {12.7}, "Total  13."},
      {"a.##", {0.25}, "a.25"},
      {"##x", {7}, " 7x"},
      // Values not given count as 0; '####' shows nothing for 0.
      {"[####]", {}, "[    ]"},
      // '^' outside a field is literal text.
      {"^ #", {5}, "^ 5"},
      // '##.##^^^^' -> ' #.00E+00', 9 wide.
      {"##.##^^^^", {12345}, " 1.23E+04"},
      // Tiny negative values round to a zero without sign.
      {"##.#", {-0.01}, "  .0"},
  };
  for (const Caso& c : casos) EXPECT_EQ(llama(c.plantilla, c.valores), c.esperado) << c.plantilla;

  // The joist catalogue line: twelve fields. Field by field, with the
  // template's blank before each:
  //   #########  101        -> '      101'
  //   ###.##     0.25       -> ' ##.00' -> '.25'      -> '   .25'
  //   ####.##    17.5       -> '17.50'                -> '  17.50'
  //   ######     250        -> '   250'
  //   ######     0          -> '' (no '.', zero shows nothing) -> 6 blanks
  //   ####.##    2.675      -> '2.68' (15-digit form)  -> '   2.68'
  //   ####.##    -3.14159   -> '-3.14'                -> '  -3.14'
  //   ####.##    1234.5     -> '1234.50'
  //   ####.##    12345.678  -> '12345.68' (8 > 7: the line grows)
  //   ####.##    0.004      -> '.00'                  -> '    .00'
  //   ####.##    0.005      -> '.01'                  -> '    .01'
  //   #####.##   99999.999  -> '100000.00' (9 > 8)
  const std::string vigueta =
      " ######### ###.## ####.## ###### ###### ####.## ####.## ####.## ####.## ####.## ####.## "
      "#####.##";
  // Twelve values for twelve fields, one under the limit of 13. The expected line joins the
  // per-field texts listed above with the template's blanks, so the two fields over their width
  // make it longer than the template.
  EXPECT_EQ(PrintUsing(vigueta, {101, 0.25, 17.5, 250, 0, 2.675, -3.14159, 1234.5, 12345.678, 0.004,
                                 0.005, 99999.999}),
            std::string(" ") + "      101" + " " + "   .25" + " " + "  17.50" + " " + "   250" +
                " " + "      " + " " + "   2.68" + " " + "  -3.14" + " " + "1234.50" + " " +
                "12345.68" + " " + "    .00" + " " + "    .01" + " " + "100000.00");
}

TEST(LeeNumeroTest, ReadsCommaOrPointLeniently) { TablaLeeNumero(); }

// What a box must hold to be read as typed: LeeNumero would read "12abc" as
// 12 and "abc" as 0, values the user never typed.
TEST(LeeNumeroTest, WholeTextIsOneNumber) {
  // Accepted: '1e400', because EsTextoNumerico judges the shape only, although LeeNumero raises
  // Overflow on the same text. Also accepted: '007' with its leading zeros, and blanks inside
  // digits.
  for (const char* t : {"0", "12", "-3,5", "+.5", "2.", " .05", "1 000", "1e5", "-2,5E-3", "4d2",
                        "1e400", "007"})
    EXPECT_TRUE(EsTextoNumerico(t)) << t;
  // Rejected: '&H10', although LeeNumero reads it; the words 'inf' and 'nan'; and a sign that is
  // doubled or that follows the digits.
  for (const char* t : {"", " ", "abc", "12abc", "1e", "1e+", ".", "-", ",", "1.500,5", "1,2,3",
                        "&H10", "--1", "1-", "No", "inf", "nan", "1/2"})
    EXPECT_FALSE(EsTextoNumerico(t)) << t;
}

TEST(FormatosTest, RoundHalvesAwayOnTheDecimalForm) { TablaFormatos(); }

TEST(FormatosTest, ShortestFormWithTheUsersSeparator) {
  // Two installs in one scope: punto is destroyed first and writes back ',', then coma restores
  // the starting separator.
  SeparadorInstalado coma(",");
  EXPECT_EQ(FormatoLibreUsuario(2.5), "2,5");
  EXPECT_EQ(FormatoLibreUsuario(-0.25), "-0,25");  // FormatoLibre gives "-.25"
  EXPECT_EQ(FormatoLibreUsuario(3.0), "3");
  EXPECT_EQ(FormatoLibreUsuario(0.1f), "0,1");  // a float's 7 digits
  SeparadorInstalado punto(".");
  EXPECT_EQ(FormatoLibreUsuario(-0.5), "-0.5");
}

TEST(FormatosTest, NonFiniteValuesRaiseOverflow) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each non-finite value raises Overflow, whichever routine formats it: infinity, NaN, and minus
  // infinity inside a PrintUsing field.
  EXPECT_EQ(NumeroDeError([&] { FormatoDec2(inf); }), err::Overflow);
  EXPECT_EQ(NumeroDeError([&] { FormatoLibre(nan); }), err::Overflow);
  EXPECT_EQ(NumeroDeError([&] { PrintUsing("##.#", {-inf}); }), err::Overflow);
}

TEST(PrintUsingTest, TemplatesAndTheJoistLine) { TablaPrintUsing(); }

TEST(PrintUsingTest, MoreThanThirteenFieldsIsSubscriptError) {
  // Thirteen '#' fields joined by twelve blanks make 25 characters, the largest count PrintUsing
  // accepts.
  const std::string trece = "# # # # # # # # # # # # #";
  // Thirteen fields, all zero: each field shows nothing and keeps its width.
  EXPECT_EQ(PrintUsing(trece), std::string(25, ' '));
  // A fourteenth field raises Subscript even when no values are given.
  EXPECT_EQ(NumeroDeError([&] { PrintUsing(trece + " #"); }), err::Subscript);
  // Fourteen values for a single field also raise Subscript, so the count of fields and the count
  // of values are each checked.
  EXPECT_EQ(NumeroDeError([&] {
              PrintUsing("#", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
            }),
            err::Subscript);
}

TEST(RedondeaTest, HalvesAwayFromZeroOnTheDoubleProduct) {
  struct Caso {
    double x;
    int n;
    double esperado;
  };
  const Caso casos[] = {
      {0.125, 2, 0.13},  // 12.5 exactly -> 13
      {-1.005, 2, -1},   // -100.49999999999999 - 0.5 truncates to -100
      {1.005, 2, 1},     // 100.49999999999999 + 0.5 truncates to 100
      {0.285, 2, 0.28},  // 28.499999999999996 -> 28 (FormatoDec2 gives 0,29)
      {2.5, 0, 3},      {-2.5, 0, -3}, {0.5, 0, 1},
      {-0.5, 0, -1},    {0, 0, 0},     {125, -1, 130},  // 12.5 -> 13 tens
      {-0.4, 0, 0},
  };
  for (const Caso& c : casos) {
    double r = Redondea(c.x, c.n);
    EXPECT_EQ(r, c.esperado) << c.x << " n=" << c.n;
    // EXPECT_EQ alone cannot catch negative zero, because -0.0 == 0 holds, so the sign bit is
    // checked separately. For example, -0.4 with n = 0 must give +0.
    EXPECT_FALSE(std::signbit(r) && r == 0) << "negative zero for " << c.x;
  }
  // n defaults to 0, so 2.4 rounds to whole units and gives 2.
  EXPECT_EQ(Redondea(2.4), 2);
  // 1e308 * 100 exceeds the largest double (about 1.8e308), so the product overflows before any
  // rounding.
  EXPECT_EQ(NumeroDeError([] { Redondea(1e308, 2); }), err::Overflow);
}

TEST(Max3Test, LargestAndEarlierOnTies) {
  // Compares on v only, so marca shows which argument Max3 returned on a tie; operator> is the
  // only operator Max3 uses.
  struct Marcado {
    double v;
    char marca;
    bool operator>(const Marcado& o) const { return v > o.v; }
  };
  // For values (1, 3, 3), b replaces a because 3 > 1, and c does not replace b because 3 > 3 is
  // false, so the result is 'b'.
  EXPECT_EQ(Max3(Marcado{1, 'a'}, Marcado{3, 'b'}, Marcado{3, 'c'}).marca, 'b');
  EXPECT_EQ(Max3(Marcado{5, 'a'}, Marcado{3, 'b'}, Marcado{5, 'c'}).marca, 'a');
  // Mixed int and double arguments give double as the common type, so 2.5 comes back unchanged.
  EXPECT_EQ(Max3(1, 2.5, 2), 2.5);
  EXPECT_EQ(Max3(-1.0, -3.0, -0.5), -0.5);
}

TEST(ConversionesTest, HalvesToEvenAndRangeChecked) {
  struct Caso {
    double x;
    std::optional<int> entero;  // nullopt: overflow
  };
  // 32767.5 rounds to the even 32768, one past the int16 range, so it overflows. -32768.5 rounds
  // to the even -32768, which fits.
  const Caso cint[] = {{2.5, 2},
                       {3.5, 4},
                       {-2.5, -2},
                       {0.5, 0},
                       {1.5, 2},
                       {-0.5, 0},
                       {2.6, 3},
                       {-2.6, -3},
                       {32767.4, 32767},
                       {32767.5, std::nullopt},
                       {-32768.5, -32768},
                       {-32768.6, std::nullopt},
                       {1e10, std::nullopt},
                       {std::numeric_limits<double>::quiet_NaN(), std::nullopt}};
  for (const Caso& c : cint) {
    if (c.entero)
      EXPECT_EQ(CInt(c.x), *c.entero) << c.x;
    else
      EXPECT_EQ(NumeroDeError([&] { CInt(c.x); }), err::Overflow) << c.x;
  }
  EXPECT_EQ(CLng(2147483647.4), 2147483647);
  // -2147483648.5 rounds to the even -2147483648. The expected value is written as -2147483647 - 1
  // because the literal 2147483648 does not fit an int, so -2147483648 would not be an int.
  EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
  // 40000.5 rounds to the even 40000, beyond CInt's range but inside CLng's.
  EXPECT_EQ(CLng(40000.5), 40000);
  // 2147483647.5 rounds to the even 2147483648, one past the int32 maximum.
  EXPECT_EQ(NumeroDeError([] { CLng(2147483647.5); }), err::Overflow);
  EXPECT_EQ(NumeroDeError([] { CLng(-2147483649.0); }), err::Overflow);

  EXPECT_EQ(CSng(0.1), 0.1f);
  EXPECT_EQ(CSng(3.4e38), 3.4e38f);
  // Underflow is not an error: 1e-50 becomes 0.
  EXPECT_EQ(CSng(1e-50), 0.0f);
  // 1e39 exceeds the largest float (about 3.4e38).
  EXPECT_EQ(NumeroDeError([] { CSng(1e39); }), err::Overflow);
  EXPECT_EQ(NumeroDeError([] { CSng(-1e39); }), err::Overflow);
  EXPECT_EQ(NumeroDeError([] { CSng(std::numeric_limits<double>::quiet_NaN()); }), err::Overflow);
}

// Under a locale whose separator is ',' every table gives the same results.
TEST(LocaleTest, NumbersDoNotDependOnTheProcessLocale) {
  prueba::LocaleComaInstalado locale;
  // If Comprueba reports a fatal failure, the test stops here rather than running the tables under
  // the usual locale.
  ASSERT_NO_FATAL_FAILURE(locale.Comprueba());
  TablaLeeNumero();
  TablaFormatos();
  TablaPrintUsing();
}

// The headless tools take the separator from the locale as the windows do.
TEST(NumerosTest, SeparadorDelEntornoSigueAlLocale) {
  const char* antes = std::getenv("LC_ALL");
  // The pointer getenv returns may be overwritten by the setenv calls below, so its text is copied
  // into guardado; afterwards antes is only tested for null.
  const std::string guardado = antes ? antes : "";
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(SeparadorDecimalDelEntorno(), ".");
  ::setenv("LC_ALL", "es_ES.UTF-8", 1);
  // With an empty name, newlocale takes LC_NUMERIC from the environment, now es_ES.UTF-8. It
  // yields null when that locale is not installed, and then the ',' check is skipped. The locale
  // is freed at once because only whether it exists matters.
  locale_t es = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (es != static_cast<locale_t>(nullptr)) {
    freelocale(es);
    EXPECT_EQ(SeparadorDecimalDelEntorno(), ",");
  }
  // EXPECT failures do not end the test, so this line always runs: LC_ALL is put back, or removed
  // if it was unset before.
  if (antes) ::setenv("LC_ALL", guardado.c_str(), 1); else ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace zv
