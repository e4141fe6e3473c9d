#include "steel/frm_clase_acero.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/datos_generales.h"
#include "core/interaccion_recorder.h"
#include "steel/ventana_acero.h"
#include "tests/support/obra_prueba.h"

namespace zv {
namespace {

std::vector<std::string> Lineas(const std::string& t) {
  std::vector<std::string> v;
  size_t i = 0;
  for (size_t p; (p = t.find("\r\n", i)) != std::string::npos; i = p + 2) v.push_back(t.substr(i, p - i));
  v.push_back(t.substr(i));
  return v;
}

// The row of a size: the designation up to its five blanks.
std::string Fila(const std::string& t, const std::string& designacion) {
  for (const auto& l : Lineas(t))
    if (l.rfind(designacion + "     \t", 0) == 0) return l;
  return {};
}

// The dialog as a window opens it, in a comma locale with messages "#n".
class FrmClaseAceroTest : public ::testing::Test {
 protected:
  std::string Tabla(int indice_acero, const char* serie) {
    FrmClaseAcero d;
    d.Abre(indice_acero, *acero::SerieDeTabla(serie));
    return d["RichTextBox1"].Text();
  }
  prueba::ObraDePrueba obra{{.sep_decimal = ",", .mensajes_marcados = true}};
};

TEST_F(FrmClaseAceroTest, HeaderRowsAndNoFinalLineBreak) {
  const std::string t = Tabla(5, "IPE");  // S 275
  const auto l = Lineas(t);
  ASSERT_EQ(l.size(), 3u + 18u);
  EXPECT_EQ(l[0], "#1274\t\t#1275\t#1276\t#1277\t#1277\t#1278\t#1278");
  EXPECT_EQ(l[1], "      \t\t (mm) \t (mm) \t#1279\t#1280\t#1281\t#1282");
  EXPECT_EQ(l[2], std::string(121, '-'));
  EXPECT_EQ(l[3].substr(0, 12), "IPE- 80     ");
  EXPECT_EQ(l.back().substr(0, 13), "IPE- 600     ");
  EXPECT_NE(t.substr(t.size() - 2), "\r\n");
}

// IPE 200 (h 200, b 100, tw 5.6, tf 8.5, r 12 mm), CTE DB SE-A tables 5.3
// and 5.4, web c = h - 2 tf - 2 r = 159 mm between the fillets, 159 / 5.6 =
// 28.39; flange ((100 - 5.6) / 2 - 12) / 8.5 = 4.14, class 1 for every grade:
//   S 275, eps 0.9244: compression 33 eps = 30.51 > 28.39 -> 1 (h - 2 tf
//   alone gave 32.68 -> 2); bending 72 eps = 66.6 -> 1;
//   S 355, eps 0.8136: 33 eps = 26.85 < 28.39 < 38 eps = 30.92 -> 2 (was 3);
//   S 235 (eps 1): 28.39 < 33 -> 1.
TEST_F(FrmClaseAceroTest, ClassesOfIpe200ByGrade) {
  EXPECT_EQ(Fila(Tabla(5, "IPE"), "IPE- 200"), "IPE- 200     \t200\t100\t8,5\t5,6\t1\t1");
  EXPECT_EQ(Fila(Tabla(6, "IPE"), "IPE- 200"), "IPE- 200     \t200\t100\t8,5\t5,6\t1\t2");
  // "Idem gral." takes the work's grade.
  {
    prueba::Restaura<std::int16_t> g(TiAcPGral, 3);
    EXPECT_EQ(Fila(Tabla(0, "IPE"), "IPE- 200").substr(30), "1\t1");
  }
  prueba::Restaura<std::int16_t> g(TiAcPGral, 5);
  EXPECT_EQ(Fila(Tabla(0, "IPE"), "IPE- 200").substr(30), "1\t2");
}

TEST_F(FrmClaseAceroTest, EverySeriesHasItsSizes) {
  struct Caso {
    const char* serie;
    size_t filas;
    const char *primera, *ultima;
  };
  for (const Caso& c : {Caso{"UPN", 16, "UPN- 80", "UPN- 400"}, Caso{"IPN", 21, "IPN- 80", "IPN- 600"},
                        Caso{"HEA", 24, "HEA- 100", "HEA- 1000"},
                        Caso{"HEB", 24, "HEB- 100", "HEB- 1000"},
                        Caso{"HEM", 24, "HEM- 100", "HEM- 1000"}}) {
    SCOPED_TRACE(c.serie);
    const auto l = Lineas(Tabla(5, c.serie));
    ASSERT_EQ(l.size(), 3 + c.filas);
    EXPECT_EQ(l[3].substr(0, l[3].find('\t')), std::string(c.primera) + "     ");
    EXPECT_EQ(l.back().substr(0, l.back().find('\t')), std::string(c.ultima) + "     ");
  }
  // HEM 200 is 220 mm deep and 206 wide.
  EXPECT_EQ(Fila(Tabla(5, "HEM"), "HEM- 200").substr(14, 8), "220\t206\t");
}

// The beam windows show the bending class in a combo of classes 1 to 3:
// no catalogue size reaches class 4 in bending, not even in S 450 (the
// most slender flange, UPN and HEA outstands, stays below 14 eps).
TEST_F(FrmClaseAceroTest, NoCatalogueSizeIsClass4InBending) {
  for (const char* serie : {"UPN", "IPN", "IPE", "HEA", "HEB", "HEM"}) {
    const auto l = Lineas(Tabla(7, serie));
    for (size_t i = 3; i < l.size(); ++i) {
      const auto fin = l[i].rfind('\t');
      const auto ini = l[i].rfind('\t', fin - 1);
      EXPECT_LE(std::stoi(l[i].substr(ini + 1, fin - ini - 1)), 3) << l[i];
    }
  }
}

TEST_F(FrmClaseAceroTest, GradeAndSeriesRebuildAndAUserSectionIsNotTabulated) {
  FrmClaseAcero d;
  d.Abre(5, 2);
  d["CmbAcero"].UsuarioElige(6);
  EXPECT_EQ(Fila(d["RichTextBox1"].Text(), "IPE- 200").substr(30), "1\t2");
  d["CmbPerfil"].UsuarioElige(0);
  EXPECT_EQ(Lineas(d["RichTextBox1"].Text()).size(), 3u + 16u);
  const std::string antes = d["RichTextBox1"].Text();
  d["UCPerfil1"].FijaProp("Perfil", "otro");
  obra.rec->Limpia();
  d["cmdCalcular"].UsuarioPulsa();
  ASSERT_EQ(obra.rec->registros().size(), 1u);
  EXPECT_EQ(obra.rec->registros()[0].texto, "Sección no soportada");
  EXPECT_EQ(d["RichTextBox1"].Text(), antes);
  d["CmdSalir"].UsuarioPulsa();
  EXPECT_FALSE(d.Cargado());
}

}  // namespace
}  // namespace zv
