#include "listing/ui/captura.h"

#include "core/elementos_ventana.h"
#include "core/ui/vista_formulario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryFile>
#include <QWidget>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "core/ajustes.h"
#include "core/app_error.h"
#include "core/ficheros.h"
#include "core/interaccion.h"
#include "core/mensajes.h"
#include "core/temporales.h"
#include "listing/bmp.h"
#include "listing/jpeg.h"
#include "listing/png.h"
#include "platform/papelera.h"
#include "core/ui/conversion_qt.h"

namespace zv {

namespace {

std::string S(const QString& s) { return s.toStdString(); }

std::vector<std::uint8_t> Codifica(const ImagenRGB& img, FormatoCaptura f) {
  switch (f) {
    case FormatoCaptura::PNG: {
      cSavePNG png;  // no alpha, transparency or background chunks
      return png.Codifica(img);
    }
    case FormatoCaptura::JPG: {
      cSaveJpeg jpg;
      jpg.SetQuality(98);
      jpg.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
      jpg.SetComment("Zelvarin 4");
      if (jpg.SampleImage(img) != 0) throw AppError(err::InvalidProperty, Msg(1640));
      return jpg.Codifica();
    }
    case FormatoCaptura::BMP:
      break;
  }
  return CodificaBMP(img);
}

// An old picture sent to the trash, and where it went, so that it can come
// back when the new one cannot take its place.
struct EnPapelera {
  QString original, papelera;
};

void Devuelve(const std::vector<EnPapelera>& movidas) {
  for (const auto& m : movidas) {
    if (!QFile::rename(m.papelera, m.original)) continue;
    // The freedesktop trash keeps a note per file in info/ beside files/;
    // without its file the note would list a ghost.
    const QFileInfo en(m.papelera);
    QFile::remove(en.dir().absolutePath() + "/../info/" + en.fileName() + ".trashinfo");
  }
}

}  // namespace

FormatoCaptura FormatoCapturaDe(const std::string& valor) {
  if (valor == "PNG") return FormatoCaptura::PNG;
  if (valor == "JPG") return FormatoCaptura::JPG;
  return FormatoCaptura::BMP;
}

const char* ExtensionCaptura(FormatoCaptura f) {
  switch (f) {
    case FormatoCaptura::PNG: return ".png";
    case FormatoCaptura::JPG: return ".jpg";
    case FormatoCaptura::BMP: break;
  }
  return ".bmp";
}

bool CapturasActivadas() {
  return GetSetting("Zelvarin4", "Preferencias", "CapturaPantallas", "No") == "Si";
}

FormatoCaptura FormatoCapturaPreferido() {
  return FormatoCapturaDe(GetSetting("Zelvarin4", "Preferencias", "CapturaPantallasFormato", "BMP"));
}

ImagenRGB ImagenDeQImage(const QImage& origen) {
  const QImage img = origen.convertToFormat(QImage::Format_RGB888);
  ImagenRGB r(img.width(), img.height());
  const std::size_t fila = static_cast<std::size_t>(img.width()) * 3;
  for (int y = 0; y < img.height(); ++y)
    std::copy_n(img.constScanLine(y), fila, r.px.data() + static_cast<std::size_t>(y) * fila);
  return r;
}

void SaveImage(const std::string& fname, QWidget* window, FormatoCaptura formato) {
  const QString destino = Q(fname) + ExtensionCaptura(formato);
  const QFileInfo info(destino);
  const QString carpeta = info.absolutePath();

  if (!window || window->width() <= 0 || window->height() <= 0)
    throw AppError(err::InvalidProperty, Msg(1640));
  const QPixmap pm = window->grab();
  if (pm.isNull() || pm.width() <= 0 || pm.height() <= 0)
    throw AppError(err::InvalidProperty, Msg(1640));
  const std::vector<std::uint8_t> bytes = Codifica(ImagenDeQImage(pm.toImage()), formato);

  // Old pictures of the same base name in any of the three formats; names
  // are matched without regard to case, as works come from Windows too.
  const QString base = QFileInfo(Q(fname)).fileName();
  std::vector<QString> viejas;
  if (QDir(carpeta).exists()) {
    for (const QString& n : QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
      for (const char* ext : {".bmp", ".png", ".jpg"}) {
        if (n.compare(base + ext, Qt::CaseInsensitive) != 0) continue;
        // The picture of another element, whose title differs only in case
        // and whose data file stands beside it, is that element's.
        const QString suyo = n.left(n.size() - 4);
        if (suyo != base && QFileInfo(carpeta + "/" + suyo).isFile()) continue;
        viejas.push_back(carpeta + "/" + n);
      }
    }
  }
  // Read-only to this user as every work file is: marked so by its owner,
  // or a colleague's picture in a shared folder that this user may not
  // write (the folder alone would let the trash and the rename replace it).
  for (const QString& v : viejas)
    if (EsSoloLectura(QFile::encodeName(v).toStdString()))
      throw AppError(err::PermissionDenied, Msg(1642) + " " + S(QDir::toNativeSeparators(v)));
  // The picture the new one replaces: the one of its own name, else the
  // first old one; the new picture keeps its permissions and group.
  std::optional<struct stat> reemplazada;
  QString ruta_reemplazada;
  for (const QString& v : viejas) {
    struct stat st {};
    if (::stat(QFile::encodeName(v).constData(), &st) != 0) continue;
    if (reemplazada && QFileInfo(v).fileName() != info.fileName()) continue;
    reemplazada = st;
    ruta_reemplazada = v;
  }

  // A name near the file system's 255 bytes leaves no room for the marked
  // temporary name: the short one of the atomic writes then.
  const QString marcado = "." + base + ".XXXXXX.tmp";
  QTemporaryFile tmp(carpeta + "/" +
                     (QFile::encodeName(marcado).size() > 255
                          ? QString::fromLatin1(kMarcaTemporal) + "XXXXXX"
                          : marcado));
  const auto sin_escribir = [&] {
    return AppError(err::PathAccess, Msg(1641) + " " + S(QDir::toNativeSeparators(carpeta)));
  };
  if (!tmp.open()) throw sin_escribir();
  const auto n = static_cast<qint64>(bytes.size());
  if (tmp.write(reinterpret_cast<const char*>(bytes.data()), n) != n || !tmp.flush())
    throw sin_escribir();
  // A temporary file is private to its owner. The picture keeps what the
  // replaced one had (a shared work's group and its write bit for it), and
  // a first picture reads and writes like any other new file of the work.
  if (reemplazada) {
    // The old picture's group is one this user may not give (he writes
    // the shared folder without belonging to it): the new picture cannot
    // take the old one's place, which stays; the system says why.
    if (const int e = ConservaGrupoYModo(tmp.handle(), *reemplazada); e != 0)
      throw AppError(err::PermissionDenied, Msg(1644) + " " +
                                                S(QDir::toNativeSeparators(ruta_reemplazada)) +
                                                " (" + std::strerror(e) + ")");
  } else {
    const mode_t um = ::umask(0);
    ::umask(um);
    ::fchmod(tmp.handle(), 0666 & ~um);
  }
  tmp.close();

  std::vector<EnPapelera> movidas;
  for (const QString& v : viejas) {
    // The program's checked trash: a picture goes only where the desktop
    // can restore it from, never into a folder that merely looks like one.
    std::string en_papelera;
    if (!EnviaPapelera(QFile::encodeName(v).toStdString(), &en_papelera)) {
      Devuelve(movidas);
      throw AppError(err::PermissionDenied, Msg(1643) + " " + S(QDir::toNativeSeparators(v)));
    }
    movidas.push_back({v, QFile::decodeName(en_papelera.c_str())});
  }
  if (!QFile::rename(tmp.fileName(), destino)) {
    Devuelve(movidas);
    throw AppError(err::PathAccess, Msg(1644) + " " + S(QDir::toNativeSeparators(destino)));
  }
  tmp.setAutoRemove(false);
}

bool CapturaSiActivada(const std::string& fname, QWidget* window) {
  if (!CapturasActivadas()) return true;
  try {
    SaveImage(fname, window, FormatoCapturaPreferido());
    return true;
  } catch (const AppError& e) {
    Mensaje(e.description(), Msg(1645), Icono::Exclamacion);
    return false;
  }
}

void InstalaCapturaElementos() {
  InstalaSaveImage([](const std::string& ruta, Formulario& w) {
    if (VistaFormulario* v = VistaDe(w)) CapturaSiActivada(ruta, v->window());
  });
}

}  // namespace zv
