/*
 * Tests the system-information report in four parts: the parsers of the Linux system-file texts
 * (os-release, cpuinfo, meminfo, kernel release, mounts) run on fixed texts, the thousands
 * formatting, the report text built from a hand-filled DatosSistema, and a live read of this
 * machine. The layout test changes the global SepDecimal and restores it at its end, so tests run
 * after it see the value unchanged.
 */
#include "platform/info_sistema.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/globales.h"

namespace zv {
namespace {

TEST(InfoSistema, ThousandsPatternKeepsFourDigitsAndGroups) {
  struct Caso {
    std::uint64_t v;
    char sep;
    const char* texto;
  };
  // Each figure is padded to four digits before grouping, so 5 becomes 0005 and then "0.005", and
  // 0 becomes "0.000".
  const Caso casos[] = {
      {0, '.', "0.000"},          {5, '.', "0.005"},         {999, ',', "0,999"},
      {1024, '.', "1.024"},       {16384, '.', "16.384"},    {123456, ',', "123,456"},
      {1234567, '.', "1.234.567"},
      // 64-bit: 16 TiB of memory in KiB = 2^34 = 17179869184.
      {17179869184ull, '.', "17.179.869.184"},
  };
  // Streaming c.v puts the failing value in the failure message, which names the case.
  for (const auto& c : casos) EXPECT_EQ(FormatoMiles(c.v, c.sep), c.texto) << c.v;
}

TEST(InfoSistema, ReadsTheSystemFiles) {
  EXPECT_EQ(NombreSistema("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
            "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(NombreSistema("PRETTY_NAME=Alpine\n"), "Alpine");
  // Text without a PRETTY_NAME line gives an empty name, not the NAME value.
  EXPECT_EQ(NombreSistema("NAME=x\n"), "");

  const std::string cpu =
      "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Xeon(R) CPU @ 2.20GHz\n"
      "processor\t: 1\nmodel name\t: otro\n";
  // Only the first processor's model is taken, so the second block's "otro" never shows.
  EXPECT_EQ(ModeloCpu(cpu), "Intel(R) Xeon(R) CPU @ 2.20GHz");
  EXPECT_EQ(ModeloCpu("processor : 0\n"), "");

  const std::string mem =
      "MemTotal:       32765432 kB\nMemFree:  100 kB\nMemAvailable:   20000000 kB\n"
      "SwapTotal:             0 kB\nSwapFree: basura\n";
  EXPECT_EQ(CampoMeminfo(mem, "MemTotal"), 32765432u);
  EXPECT_EQ(CampoMeminfo(mem, "MemAvailable"), 20000000u);
  // A zero is a known figure, which is different from the nullopt that SwapFree's non-numeric
  // value gets.
  EXPECT_EQ(CampoMeminfo(mem, "SwapTotal"), 0u);
  EXPECT_EQ(CampoMeminfo(mem, "SwapFree"), std::nullopt);
  // A field name must match whole: "Mem" does not pick up MemTotal or MemFree.
  EXPECT_EQ(CampoMeminfo(mem, "Mem"), std::nullopt);

  EXPECT_EQ(VersionNucleo("6.1.0-18-amd64"), "6.1");
  // Only major.minor is kept, however many parts and suffixes follow.
  EXPECT_EQ(VersionNucleo("5.15.153.1-microsoft-standard-WSL2"), "5.15");
  EXPECT_EQ(VersionNucleo("6.8-rc1"), "6.8");
  EXPECT_EQ(VersionNucleo("raro"), "");
}

TEST(InfoSistema, FindsTheMountThatHoldsTheFolder) {
  // The mount point with a space is written with the \040 escape, as the kernel lists it, and is
  // looked up below with a plain space.
  const std::string mounts =
      "/dev/sda1 / ext4 rw 0 0\n"
      "tmpfs /tmp tmpfs rw 0 0\n"
      "srv:/obras /mnt/obras\\040compartidas nfs4 rw 0 0\n"
      "//srv/datos /mnt/datos cifs rw 0 0\n"
      "/dev/sr0 /media/cd iso9660 ro 0 0\n"
      "overlay /tmpx overlay rw 0 0\n";
  struct Caso {
    const char* ruta;
    const char* tipo_fs;
    const char* tipo;
  };
  const Caso casos[] = {
      {"/home/ana/.local/share/zelvarin", "ext4", "Disco duro"},
      {"/tmp/x", "tmpfs", "Disco RAM"},
      {"/tmpx/y", "overlay", ""},  // prefix of a name is not a mount
      {"/mnt/obras compartidas/Obra 1", "nfs4", "Disco de red"},
      {"/mnt/datos", "cifs", "Disco de red"},
      {"/media/cd/README", "iso9660", "CD-ROM"},
  };
  for (const auto& c : casos) {
    auto m = MontajeDe(mounts, c.ruta);
    // ASSERT rather than EXPECT, because m is dereferenced on the next lines.
    ASSERT_TRUE(m) << c.ruta;
    EXPECT_EQ(m->tipo, c.tipo_fs) << c.ruta;
    EXPECT_EQ(TipoDisco(m->tipo), c.tipo) << c.ruta;
  }
  EXPECT_FALSE(MontajeDe("", "/home"));
}

TEST(InfoSistema, ReportLayout) {
  const std::string sep_antes = SepDecimal;
  // With SepDecimal set to ",", the expected figures below are still grouped with ".".
  SepDecimal = ",";
  DatosSistema d;
  d.so = "Debian GNU/Linux 12 (bookworm)";
  d.version = "6.1";
  d.build = "6.1.0-18-amd64";
  d.csd = "#1 SMP";
  d.cpu = "Xeon";
  d.ncpu = 1;
  d.mem_total_kb = 32765432;
  d.mem_libre_kb = 5;
  d.swap_total_kb = 0;
  // swap free unknown: left empty
  d.tipo_disco = "Disco duro";
  // A negative serial is printed with its sign.
  d.serie = -123456789;
  d.sistema_archivos = "ext4";
  d.libre_kb = 83134580;
  EXPECT_EQ(TextoInfoSistema(d),
            "\r\n------------\r\n"
            "Debian GNU/Linux 12 (bookworm)  v6.1\r\nBuild: 6.1.0-18-amd64\r\nCSDver: #1 SMP"
            "\r\n------------\r\n"
            "Tipo CPU: Xeon\r\nNº de CPUs:  1"
            "\r\n------------\r\n"
            "Mem.Física Total : 32.765.432 Kb\r\nMem.Física Libre : 0.005 Kb\r\n"
            "Mem.Virtual Total: 0.000 Kb\r\nMem.Virtual Libre:  Kb"
            "\r\n------------\r\n"
            "Tipo: Disco duro\r\nNumero serie: -123456789\r\nEtiqueta: \r\nTipo: ext4\r\n"
            "Libre: 83.134.580 Kb");
  SepDecimal = sep_antes;
}

// On this machine: the figures Linux always has are there, and a report
// folder not made yet is looked at through its parent.
TEST(InfoSistema, ReadsThisMachine) {
  QTemporaryDir d;
  // The nested folders do not exist, so the disk figures come from the temporary folder that does.
  DatosSistema s = LeeDatosSistema((d.path() + "/aun/no/existe").toStdString());
  EXPECT_FALSE(s.so.empty());
  EXPECT_FALSE(s.build.empty());
  ASSERT_TRUE(s.ncpu);
  EXPECT_GE(*s.ncpu, 1);
  ASSERT_TRUE(s.mem_total_kb);
  EXPECT_GT(*s.mem_total_kb, 0u);
  EXPECT_TRUE(s.libre_kb);
  EXPECT_TRUE(s.serie);
  EXPECT_FALSE(s.sistema_archivos.empty());
}

}  // namespace
}  // namespace zv
