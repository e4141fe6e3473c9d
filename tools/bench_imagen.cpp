// Benchmark of the image writers (a developer tool, not a test): size and
// time of our deflate against zlib at levels 6 and 9, and of our JPEG
// against libjpeg, on the same window captures (processor time of the
// writing thread, best run). Captures are element-like
// windows drawn offscreen, synthetic window pictures (up to a 3840 x 2160
// screen), a 3840 x 2160 picture of flat bands, strokes, gradients and rows
// of noise, and any picture files named on the command line. Ends with one
// summary line per picture: the ratios to zlib 6 and libjpeg that the
// writers are held to, their cost per pixel, and the peak memory of our JPEG
// write above what the process held before it.
//
//   bench_imagen [picture files...]
#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <zlib.h>

#include <malloc.h>

#include <QApplication>
#include <QImage>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "listing/deflate.h"
#include "listing/imagenes_prueba.h"
#include "listing/jpeg.h"
#include "listing/ui/captura.h"
#include "listing/ui/ventanas_prueba.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Processor time of this thread in milliseconds: on a shared, loaded
// machine the wall clock also counts the time spent waiting for a
// processor, which says nothing about the writer.
double Reloj() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// Best run, in milliseconds: at least `minimo` runs, more for short ones (up
// to 40, about a quarter of a second in all) so that a millisecond-long
// write is not judged on a single interrupted run.
double Mide(const std::function<std::size_t()>& f, std::size_t& tam, int minimo = 5) {
  double mejor = 1e300, total = 0;
  for (int i = 0; i < 40 && (i < minimo || total < 250.0); ++i) {
    const double t0 = Reloj();
    tam = f();
    const double ms = Reloj() - t0;
    if (ms < mejor) mejor = ms;
    total += ms;
  }
  return mejor;
}

// Two writers timed in turns (A, B, A, B, ...), best run of each, so that
// both meet the same load on a shared machine; at least five pairs, more
// for short ones (up to 40 pairs, about half a second in all).
std::pair<double, double> MidePar(const std::function<std::size_t()>& a, std::size_t& tam_a,
                                  const std::function<std::size_t()>& b, std::size_t& tam_b) {
  double ma = 1e300, mb = 1e300, total = 0;
  for (int i = 0; i < 40 && (i < 5 || total < 500.0); ++i) {
    for (int k = 0; k < 2; ++k) {
      const double t0 = Reloj();
      (k == 0 ? tam_a : tam_b) = (k == 0 ? a : b)();
      const double ms = Reloj() - t0;
      double& m = k == 0 ? ma : mb;
      if (ms < m) m = ms;
      total += ms;
    }
  }
  return {ma, mb};
}

std::size_t LibjpegTam(const zv::ImagenRGB& img, int calidad) {
  jpeg_compress_struct ci{};
  jpeg_error_mgr err{};
  ci.err = jpeg_std_error(&err);
  jpeg_create_compress(&ci);
  unsigned char* buf = nullptr;
  unsigned long n = 0;
  jpeg_mem_dest(&ci, &buf, &n);
  ci.image_width = static_cast<JDIMENSION>(img.ancho);
  ci.image_height = static_cast<JDIMENSION>(img.alto);
  ci.input_components = 3;
  ci.in_color_space = JCS_RGB;
  jpeg_set_defaults(&ci);
  jpeg_set_quality(&ci, calidad, TRUE);
  ci.comp_info[0].h_samp_factor = 2;
  ci.comp_info[0].v_samp_factor = 2;
  ci.optimize_coding = TRUE;  // optimal tables, as ours
  jpeg_start_compress(&ci, TRUE);
  while (ci.next_scanline < ci.image_height) {
    JSAMPROW fila = const_cast<JSAMPROW>(img.Pixel(0, static_cast<int>(ci.next_scanline)));
    jpeg_write_scanlines(&ci, &fila, 1);
  }
  jpeg_finish_compress(&ci);
  jpeg_destroy_compress(&ci);
  std::free(buf);
  return n;
}

// Resident set high-water mark and current size of this process, in KiB
// (Linux /proc; 0 elsewhere).
long LeeStatus(const char* campo) {
  std::ifstream f("/proc/self/status");
  std::string linea;
  const std::string clave = std::string(campo) + ":";
  while (std::getline(f, linea))
    if (linea.rfind(clave, 0) == 0) return std::atol(linea.c_str() + clave.size());
  return 0;
}
// Peak resident memory that f adds above what was resident before it, in
// MiB: freed heap memory goes back to the system and the high-water mark
// is reset first (writing 5 to clear_refs), so memory the allocator kept
// from earlier writes does not hide what this one needs.
double PicoMiB(const std::function<void()>& f) {
  malloc_trim(0);
  { std::ofstream("/proc/self/clear_refs") << "5"; }
  const long antes = LeeStatus("VmRSS");
  f();
  return double(LeeStatus("VmHWM") - antes) / 1024.0;
}

struct Resumen {
  std::string nombre;
  double px = 0;
  double t6 = 0, s6 = 0, tj75 = 0, tj98 = 0;
  double ns_deflate = 0, ns_jpeg = 0, pico = 0;
};

void Fila(const char* que, std::size_t tam, double ms, std::size_t ref) {
  std::printf("  %-22s %10zu bytes %8.1f ms %7.3f\n", que, tam, ms, double(tam) / double(ref));
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  std::vector<std::pair<std::string, zv::ImagenRGB>> capturas;
  const auto ventanas = zv::prueba::VentanasDePrueba();
  int k = 0;
  for (const auto& v : ventanas)
    capturas.push_back({"window " + std::to_string(++k), zv::ImagenDeQImage(v->grab().toImage())});
  capturas.push_back({"synthetic 640x420", zv::prueba::VentanaSintetica(640, 420, 8)});
  capturas.push_back({"synthetic 1024x768", zv::prueba::VentanaSintetica(1024, 768, 9)});
  capturas.push_back({"synthetic 1920x1080", zv::prueba::VentanaSintetica(1920, 1080, 10)});
  capturas.push_back({"synthetic 3840x2160", zv::prueba::VentanaSintetica(3840, 2160, 21)});
  capturas.push_back({"bands 3840x2160", zv::prueba::PantallaBandas(3840, 2160, 24)});
  for (int i = 1; i < argc; ++i) {
    QImage q(QString::fromLocal8Bit(argv[i]));
    if (q.isNull()) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    capturas.push_back({argv[i], zv::ImagenDeQImage(q)});
  }

  std::vector<Resumen> resumen;
  for (const auto& [nombre, img] : capturas) {
    const Bytes filas = zv::prueba::Scanlines(img);
    std::printf("%s: %dx%d, %zu scanline bytes (ratio to zlib 9 / libjpeg)\n", nombre.c_str(),
                img.ancho, img.alto, filas.size());
    Resumen r;
    r.nombre = nombre;
    r.px = double(img.ancho) * img.alto;
    std::size_t z9 = 0, z6 = 0, t = 0;
    // Level 9 is shown for the PNG writer's size; three runs are enough.
    const double mz9 = Mide([&] { return zv::prueba::ZlibComprime(filas, 9).size(); }, z9, 3);
    double ms = Mide([&] { return zv::DeflateWithHeader(filas, 9).size(); }, t, 3);
    std::size_t t9 = t;
    const auto [mz6, ms6] = MidePar([&] { return zv::prueba::ZlibComprime(filas, 6).size(); }, z6,
                                    [&] { return zv::DeflateWithHeader(filas, 6).size(); }, t);
    Fila("zlib level 9", z9, mz9, z9);
    Fila("zlib level 6", z6, mz6, z9);
    Fila("ours level 9", t9, ms, z9);
    ms = ms6;
    Fila("ours level 6", t, ms, z9);
    r.t6 = ms / mz6;
    r.s6 = double(t) / double(z6);
    r.ns_deflate = ms * 1e6 / r.px;
    for (int calidad : {98, 75}) {
      std::size_t lj = 0;
      auto nuestro = [&] {
        zv::cSaveJpeg j;
        j.SetQuality(calidad);
        j.SampleImage(img);
        return j.Codifica().size();
      };
      const auto [mlj, mj] = MidePar([&] { return LibjpegTam(img, calidad); }, lj, nuestro, t);
      ms = mj;
      const std::string q = std::to_string(calidad);
      Fila(("libjpeg q" + q + " 4:2:0").c_str(), lj, mlj, lj);
      Fila(("ours q" + q + " 4:2:0").c_str(), t, ms, lj);
      if (calidad == 98) {
        r.tj98 = ms / mlj;
      } else {
        r.tj75 = ms / mlj;
        r.ns_jpeg = ms * 1e6 / r.px;
        r.pico = PicoMiB([&] { nuestro(); });
      }
    }
    resumen.push_back(r);
  }
  std::printf("\nsummary (time and size as ratios to zlib 6 / libjpeg in this run)\n");
  std::printf("  %-22s %9s %9s %9s %9s %10s %10s %9s\n", "picture", "L6 time", "L6 size",
              "q75 time", "q98 time", "L6 ns/px", "q75 ns/px", "q75 MiB");
  for (const Resumen& r : resumen)
    std::printf("  %-22s %9.2f %9.3f %9.2f %9.2f %10.2f %10.2f %9.1f\n", r.nombre.c_str(), r.t6,
                r.s6, r.tj75, r.tj98, r.ns_deflate, r.ns_jpeg, r.pico);
  // Cost per pixel of the same kind of picture at 3840 x 2160 against
  // 640 x 420: a writer whose cost grows faster than its pixels shows here.
  const Resumen *chico = nullptr, *grande = nullptr;
  for (const Resumen& r : resumen) {
    if (r.nombre == "synthetic 640x420") chico = &r;
    if (r.nombre == "synthetic 3840x2160") grande = &r;
  }
  if (chico && grande)
    std::printf("  per-pixel cost 3840x2160 / 640x420: deflate L6 %.2f, JPEG q75 %.2f\n",
                grande->ns_deflate / chico->ns_deflate, grande->ns_jpeg / chico->ns_jpeg);
  return 0;
}
