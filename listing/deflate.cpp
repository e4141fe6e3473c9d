#include "listing/deflate.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/app_error.h"
#include "listing/huffman_deflate.h"
#include "listing/sumas_control.h"

namespace zv {

namespace {

struct Nivel {
  int good, lazy, nice, chain;
};
// good: length that ends the first search; lazy: of the second search;
// nice: of the look-ahead search (levels 1 to 3); chain: positions kept per
// three-byte prefix.
constexpr Nivel kNiveles[10] = {{0, 0, 0, 0},        {4, 4, 8, 4},       {4, 5, 16, 8},
                                {4, 6, 32, 32},      {4, 4, 16, 16},     {8, 16, 32, 32},
                                {8, 16, 128, 128},   {8, 32, 128, 256},  {32, 128, 258, 1024},
                                {32, 258, 258, 4096}};

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kMaxDist = 32767;  // 32 768 is never used
constexpr int kLejosParaTres = 4096;  // a 3-byte match further away costs more than literals

constexpr int kBaseLong[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kExtraLong[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kBaseDist[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                               33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kExtraDist[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Extra bits of literal/length symbols 257..287 and distance symbols 0..31
// as the estimates count them (symbols beyond the alphabet carry none).
int ExtraLit(int s) { return (s >= 257 && s <= 285) ? kExtraLong[s - 257] : 0; }
int ExtraDist(int d) { return d < 30 ? kExtraDist[d] : 14; }

// Largest code whose base is at most the value.
struct TablasCodigo {
  std::array<std::uint8_t, kMaxMatch + 1> lon{};
  std::array<std::uint8_t, kMaxDist + 1> dist{};
  TablasCodigo() {
    for (int l = kMinMatch; l <= kMaxMatch; ++l) {
      int i = 28;
      while (kBaseLong[i] > l) --i;
      lon[l] = static_cast<std::uint8_t>(i);
    }
    for (int d = 1; d <= kMaxDist; ++d) {
      int j = 29;
      while (kBaseDist[j] > d) --j;
      dist[d] = static_cast<std::uint8_t>(j);
    }
  }
};
const TablasCodigo& Tablas() {
  static const TablasCodigo t;
  return t;
}

thread_local int g_ultimo_tipo = -1;

// Positions of every inserted three-byte sequence, newest first, one chain
// per exact sequence (never shared between sequences, so the search and its
// tie-breaks see exactly the positions of that sequence).
class Diccionario {
 public:
  struct Cadena {
    int newest = -1, oldest = -1, cursor = -1, count = 0;
  };

  Diccionario(const std::uint8_t* d, int n, int limite) : d_(d), limite_(limite) {
    older_.assign(static_cast<std::size_t>(n), -1);
    newer_.assign(static_cast<std::size_t>(n), -1);
    // One chain at most per position: reserving keeps pointers to chains
    // valid while new ones are added.
    cadenas_.reserve(static_cast<std::size_t>(n));
    Redimensiona(4096);
  }

  Cadena* Lookup(int p) {
    const Ranura& r = Busca(Clave(p));
    return r.clave == 0 ? nullptr : &cadenas_[r.cadena];
  }

  void Insert(int p) {
    const std::uint32_t k = Clave(p);
    Ranura* r = &Busca(k);
    if (r->clave == 0) {
      if (2 * (cadenas_.size() + 1) > tabla_.size()) {
        Redimensiona(tabla_.size() * 2);
        r = &Busca(k);
      }
      r->clave = k;
      r->cadena = static_cast<std::uint32_t>(cadenas_.size());
      cadenas_.emplace_back();
    }
    Cadena& c = cadenas_[r->cadena];
    if (c.count == limite_) {
      // A full chain keeps its most recent positions: the oldest goes.
      const int o = c.oldest;
      if (c.newest == o) {
        c.newest = c.oldest = -1;
      } else {
        c.oldest = newer_[o];
        older_[c.oldest] = -1;
      }
      --c.count;
    }
    older_[p] = c.newest;
    newer_[p] = -1;
    if (c.newest >= 0) newer_[c.newest] = p;
    c.newest = p;
    if (c.oldest < 0) c.oldest = p;
    ++c.count;
  }

  int Older(int e) const { return older_[e]; }

 private:
  struct Ranura {
    std::uint32_t clave = 0;  // the three bytes + 1; 0 marks a free slot
    std::uint32_t cadena = 0;
  };

  std::uint32_t Clave(int p) const {
    return ((std::uint32_t{d_[p]} << 16) | (std::uint32_t{d_[p + 1]} << 8) | d_[p + 2]) + 1;
  }
  std::size_t Hash(std::uint32_t k) const {
    return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> 32) & mascara_;
  }
  // The two searches and the insertion of one position ask for the same
  // slot in a row: the last answer is kept while it is still right (slots
  // are only ever filled, never emptied, between two resizes).
  Ranura& Busca(std::uint32_t k) {
    if (k == ultima_clave_) {
      Ranura& r = tabla_[ultima_ranura_];
      if (r.clave == 0 || r.clave == k) return r;
    }
    std::size_t i = Hash(k);
    while (tabla_[i].clave != 0 && tabla_[i].clave != k) i = (i + 1) & mascara_;
    ultima_clave_ = k;
    ultima_ranura_ = i;
    return tabla_[i];
  }
  void Redimensiona(std::size_t cap) {
    std::vector<Ranura> vieja;
    vieja.swap(tabla_);
    tabla_.assign(cap, Ranura{});
    mascara_ = cap - 1;
    ultima_clave_ = 0;
    for (const Ranura& r : vieja)
      if (r.clave != 0) Busca(r.clave) = r;
  }

  const std::uint8_t* d_;
  int limite_;
  std::vector<int> older_, newer_;
  std::vector<Ranura> tabla_;
  std::size_t mascara_ = 0;
  std::uint32_t ultima_clave_ = 0;
  std::size_t ultima_ranura_ = 0;
  std::vector<Cadena> cadenas_;
};

// Number of equal bytes at a and b, at most max.
int Coinciden(const std::uint8_t* a, const std::uint8_t* b, int max) {
  int k = 0;
  while (k + 8 <= max) {
    std::uint64_t x, y;
    std::memcpy(&x, a + k, 8);
    std::memcpy(&y, b + k, 8);
    if (x != y) return k + (__builtin_ctzll(x ^ y) >> 3);
    k += 8;
  }
  while (k < max && a[k] == b[k]) ++k;
  return k;
}

class Compresor {
 public:
  Compresor(const std::vector<std::uint8_t>& in, int nivel)
      : d_(in.data()), n_(static_cast<int>(in.size())), nv_(kNiveles[nivel]), nivel_(nivel) {}

  std::vector<TokenLZ> SoloTokens() {
    std::vector<TokenLZ> r;
    if (nivel_ == 0) return r;
    Lz77();
    for (std::uint32_t tk : tokens_) {
      if (tk & 0x80000000u)
        r.push_back({-1, static_cast<int>(tk & 0x1FF), static_cast<int>((tk >> 9) & 0xFFFF)});
      else
        r.push_back({static_cast<int>(tk), 0, 0});
    }
    return r;
  }

  std::vector<std::uint8_t> Comprime() {
    int tipo = 0;
    if (nivel_ > 0) {
      Lz77();
      const std::uint64_t F = EstimateFixedSize();
      const std::uint64_t Y = EstimateDynamicSize();
      if (F < static_cast<std::uint64_t>(n_) + 4) tipo = 1;
      if (Y < F) tipo = 2;
    }
    g_ultimo_tipo = tipo;
    if (tipo == 0) {
      EscribeAlmacenado();
    } else {
      out_.WriteBits(1, 1);
      out_.WriteBits(static_cast<std::uint32_t>(tipo), 2);
      if (tipo == 1) {
        CodigosFijos();
      } else {
        EscribeCabeceraDinamica();
      }
      EscribeTokens();
    }
    return std::move(out_.bytes());
  }

 private:
  struct Busqueda {
    int len = 2;
    int pos = 0;
  };

  void FindMatch(int p, int limite, bool restart, Busqueda& b) {
    b.len = 2;
    Diccionario::Cadena* c = dic_->Lookup(p);
    if (!c) return;
    if (restart) c->cursor = c->newest;
    const int M = std::min(kMaxMatch, n_ - 1 - p);
    for (int it = 0, tope = c->count; it < tope; ++it) {
      // Once the best reaches M nothing later can be longer; the callers never
      // read the cursor after that without restarting it.
      if (b.len >= M) return;
      const int q = c->cursor;
      if (q < 0) return;
      if (p - q > kMaxDist) return;
      c->cursor = dic_->Older(q);
      // A candidate that differs at the best length cannot beat the best.
      if (d_[q + b.len] != d_[p + b.len]) continue;
      const int len = std::min(M, kMinMatch + Coinciden(d_ + q + 3, d_ + p + 3, M - 3));
      if (len > b.len) {
        b.len = len;
        b.pos = q;
        if (b.len >= limite) return;
      }
    }
  }

  void AbreLiteral(int p, bool inserta) {
    if (inserta) dic_->Insert(p);
    tokens_.push_back(d_[p]);
    ++flit_[d_[p]];
  }

  void EmiteMatch(int& p, int L, int D) {
    const auto& t = Tablas();
    tokens_.push_back(0x80000000u | (static_cast<std::uint32_t>(D) << 9) |
                      static_cast<std::uint32_t>(L));
    ++fdist_[t.dist[D]];
    ++flit_[257 + t.lon[L]];
    while (L > 0) {
      dic_->Insert(p);
      if (p == n_ - 3) {
        p += L;
        break;
      }
      ++p;
      --L;
    }
  }

  void Lz77() {
    Diccionario dic(d_, n_, nv_.chain);
    dic_ = &dic;
    tokens_.reserve(static_cast<std::size_t>(n_) / 2 + 16);
    int p = 0;
    Busqueda b1, b2, b3;
    while (p + 3 <= n_ - 1) {
      FindMatch(p, nv_.good, true, b1);
      FindMatch(p, nv_.lazy, false, b2);
      Busqueda cur = b2.len > b1.len ? b2 : b1;
      if (nivel_ < 4) {
        // Look one byte ahead before p is inserted, so p itself is never found.
        FindMatch(p + 1, nv_.nice, true, b3);
        if (b3.len > cur.len) {
          AbreLiteral(p, true);
          ++p;
          cur = b3;
        }
      }
      const int D = p - cur.pos;
      if (cur.len >= kMinMatch && !(cur.len == kMinMatch && D > kLejosParaTres)) {
        EmiteMatch(p, cur.len, D);
      } else {
        AbreLiteral(p, true);
        ++p;
      }
    }
    for (; p < n_; ++p) AbreLiteral(p, false);
    flit_[256] = 1;
    dic_ = nullptr;
  }

  std::uint64_t EstimateFixedSize() const {
    std::uint64_t bits = 0;
    for (int s = 0; s <= 143; ++s) bits += 8ull * flit_[s];
    for (int s = 144; s <= 255; ++s) bits += 9ull * flit_[s];
    bits += 7ull * flit_[256];
    for (int s = 257; s <= 279; ++s) bits += std::uint64_t(7 + ExtraLit(s)) * flit_[s];
    for (int s = 280; s <= 287; ++s) bits += std::uint64_t(8 + ExtraLit(s)) * flit_[s];
    for (int d = 0; d <= 31; ++d) bits += std::uint64_t(5 + ExtraDist(d)) * fdist_[d];
    return (bits + 3) / 8;
  }

  std::uint64_t EstimateDynamicSize() {
    BuildHuffmanCodes(clit_, flit_, 287, 15);
    // A block of literals alone still needs a distance code: the first two
    // distance codes stand in, so the header describes a complete code.
    std::uint32_t fd[32];
    std::copy(fdist_, fdist_ + 32, fd);
    if (std::all_of(fd, fd + 30, [](std::uint32_t f) { return f == 0; })) fd[0] = 1;
    BuildHuffmanCodes(cdist_, fd, 29, 15);

    std::uint64_t B = 0;
    for (int s = 0; s <= 256; ++s) B += std::uint64_t{clit_[s].len} * flit_[s];
    for (int s = 257; s <= 287; ++s) B += std::uint64_t(clit_[s].len + ExtraLit(s)) * flit_[s];
    for (int d = 0; d <= 29; ++d) B += std::uint64_t(cdist_[d].len + ExtraDist(d)) * fdist_[d];

    HL_ = 287;
    while (clit_[HL_].len == 0) --HL_;
    HD_ = 29;
    while (HD_ > 0 && cdist_[HD_].len == 0) --HD_;
    std::uint32_t g[19] = {};
    CountLengthCodes(clit_, HL_, g);
    CountLengthCodes(cdist_, HD_, g);
    BuildHuffmanCodes(clen_, g, 18, 7);
    P_ = 18;
    while (P_ > 0 && clen_[kOrdenLongitudes[P_]].len == 0) --P_;

    std::uint64_t bits = B + 3ull * P_;
    for (int c = 0; c <= 15; ++c) bits += std::uint64_t{clen_[c].len} * g[c];
    bits += std::uint64_t(clen_[16].len + 2) * g[16];
    bits += std::uint64_t(clen_[17].len + 3) * g[17];
    bits += std::uint64_t(clen_[18].len + 7) * g[18];
    bits += 3;
    return bits / 8;
  }

  void CodigosFijos() {
    std::uint8_t l[288];
    std::fill(l, l + 144, 8);
    std::fill(l + 144, l + 256, 9);
    std::fill(l + 256, l + 280, 7);
    std::fill(l + 280, l + 288, 8);
    CodesFromLengths(clit_, l, 287);
    std::uint8_t ld[32];
    std::fill(ld, ld + 32, 5);
    CodesFromLengths(cdist_, ld, 31);
  }

  void EscribeCabeceraDinamica() {
    const int P = std::max(P_, 3);  // HCLEN counts at least four lengths
    out_.WriteBits(static_cast<std::uint32_t>(HL_ + 1 - 257), 5);
    out_.WriteBits(static_cast<std::uint32_t>(HD_), 5);
    out_.WriteBits(static_cast<std::uint32_t>(P + 1 - 4), 4);
    for (int i = 0; i <= P; ++i) out_.WriteBits(clen_[kOrdenLongitudes[i]].len, 3);
    WriteLengthCodes(clit_, HL_, clen_, out_);
    WriteLengthCodes(cdist_, HD_, clen_, out_);
  }

  void EscribeTokens() {
    const auto& t = Tablas();
    for (std::uint32_t tk : tokens_) {
      if (!(tk & 0x80000000u)) {
        out_.WriteCode(clit_[tk]);
        continue;
      }
      const int L = static_cast<int>(tk & 0x1FF);
      const int D = static_cast<int>((tk >> 9) & 0xFFFF);
      const int i = t.lon[L];
      out_.WriteCode(clit_[257 + i]);
      out_.WriteBits(static_cast<std::uint32_t>(L - kBaseLong[i]), kExtraLong[i]);
      const int j = t.dist[D];
      out_.WriteCode(cdist_[j]);
      out_.WriteBits(static_cast<std::uint32_t>(D - kBaseDist[j]), kExtraDist[j]);
    }
    out_.WriteCode(clit_[256]);
    out_.FlushBits();
  }

  // LEN has 16 bits: longer data go into several stored blocks, the last
  // one final.
  void EscribeAlmacenado() {
    int p = 0;
    do {
      const int k = std::min(65535, n_ - p);
      const bool final = p + k == n_;
      out_.WriteBits(final ? 1 : 0, 1);
      out_.WriteBits(0, 2);
      out_.FlushBits();
      out_.WriteByte(static_cast<std::uint8_t>(k & 0xFF));
      out_.WriteByte(static_cast<std::uint8_t>(k >> 8));
      out_.WriteByte(static_cast<std::uint8_t>(~k & 0xFF));
      out_.WriteByte(static_cast<std::uint8_t>((~k >> 8) & 0xFF));
      out_.WriteBytes(d_ + p, static_cast<std::size_t>(k));
      p += k;
    } while (p < n_);
  }

  const std::uint8_t* d_;
  int n_;
  Nivel nv_;
  int nivel_;
  Diccionario* dic_ = nullptr;
  std::vector<std::uint32_t> tokens_;
  std::uint32_t flit_[288] = {};
  std::uint32_t fdist_[32] = {};
  CodigoHuff clit_[288] = {};
  CodigoHuff cdist_[32] = {};
  CodigoHuff clen_[19] = {};
  int HL_ = 256, HD_ = 0, P_ = 3;
  SalidaBits out_;
};

}  // namespace

void Compress_with_VB(std::vector<std::uint8_t>& Bytearray, int CompLevel) {
  CompLevel = std::clamp(CompLevel, 0, 9);
  if (Bytearray.size() > 0x7FFFFFF0u)
    throw AppError(err::OutOfMemory, "Compress_with_VB: input too large");
  Compresor c(Bytearray, CompLevel);
  Bytearray = c.Comprime();
}

std::vector<std::uint8_t> DeflateWithHeader(const std::vector<std::uint8_t>& datos,
                                            int CompLevel) {
  const std::uint32_t a = x_Adler32(datos.data(), datos.size(), 1);
  std::vector<std::uint8_t> z(datos);
  Compress_with_VB(z, CompLevel);
  std::vector<std::uint8_t> r;
  r.reserve(z.size() + 6);
  r.push_back(0x78);
  r.push_back(0x9C);
  r.insert(r.end(), z.begin(), z.end());
  for (int s = 24; s >= 0; s -= 8) r.push_back(static_cast<std::uint8_t>(a >> s));
  return r;
}

std::vector<TokenLZ> TokensLZ77(const std::vector<std::uint8_t>& datos, int CompLevel) {
  return Compresor(datos, std::clamp(CompLevel, 0, 9)).SoloTokens();
}

int UltimoTipoBloque() { return g_ultimo_tipo; }

}  // namespace zv
