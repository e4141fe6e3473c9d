#include "listing/deflate.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>

#include "core/app_error.h"
#include "listing/huffman_deflate.h"
#include "listing/sumas_control.h"

namespace zv {

namespace {

struct Nivel {
  int good, lazy, nice, chain;
};
// good: length that ends the first search; lazy: of the second search;
// nice: of the look-ahead search (levels 1 to 3), and of the second search
// from level 4 where longer than lazy; chain: positions kept per three-byte
// prefix.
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
// per exact sequence, so a search may take a candidate's first three bytes
// as equal and its tie-breaks see exactly the positions of that sequence.
// Only the last 32 767 bytes can be matched, so the links live in a ring
// twice that size and a sequence's chain is found through a table of
// sequences seen lately: eight slots per 64-byte bucket, a slot whose
// newest position has left the window being free again. The kept length of
// a chain is a number of steps the search takes, newest first.
class Diccionario {
 public:
  Diccionario(const std::uint8_t* d) : d_(d) {
    ranuras_.reset(new Ranura[kRanuras]);
    std::fill_n(ranuras_.get(), kRanuras, Ranura{kSinClave, kVacia});
    anterior_.reset(new std::int32_t[kAnillo]);
  }

  static std::uint32_t Clave(const std::uint8_t* s) {
    return std::uint32_t{s[0]} | (std::uint32_t{s[1]} << 8) | (std::uint32_t{s[2]} << 16);
  }

  // Newest position of the sequence at p, or -1.
  int Newest(int p) {
    Ranura* r = Busca(p);
    ultima_p_ = p;
    ultima_r_ = r;
    return r && r->newest > p - kMaxDist - 1 ? r->newest : -1;
  }

  // Positions are inserted one after another (p, p + 1, ...).
  void Insert(int p) {
    Ranura* r = p == ultima_p_ ? ultima_r_ : Busca(p);
    if (r) {
      // A chain whose newest position is out of reach starts again.
      anterior_[p & kMascaraAnillo] = r->newest > p - kMaxDist - 1 ? r->newest : -1;
    } else {
      // The slot of the sequence seen least lately; with eight live
      // sequences in one bucket (rare: a window holds at most 32 767) one
      // chain is lost.
      Ranura* b = Cubo(Clave(d_ + p));
      r = b;
      for (int i = 1; i < kPorCubo; ++i)
        if (b[i].newest < r->newest) r = &b[i];
      r->clave = Clave(d_ + p);
      anterior_[p & kMascaraAnillo] = -1;
    }
    r->newest = p;
    recientes_[p % 3] = r;
    ultima_p_ = -1;
  }

  // Positions a .. b - 1 in turn, a being the next one to insert (the
  // positions a match covers). The slots of the last three positions stay
  // in registers: in a picture's runs of one colour, or of a repeated
  // stroke, a sequence is mostly the one three bytes back.
  void InsertRange(int a, int b) {
    if (a >= b) return;
    Insert(a);
    const std::uint8_t* d = d_;
    std::int32_t* ant = anterior_.get();
    Ranura* r0 = recientes_[(a + 1) % 3];  // the slot of p - 3
    Ranura* r1 = recientes_[(a + 2) % 3];  // of p - 2
    Ranura* r2 = recientes_[a % 3];        // of p - 1
    int p = a + 1;
    for (; p < b; ++p) {
      Ranura* r = r0;
      if (r && r->clave == Clave(d + p)) {
        const int newest = r->newest;
        ant[p & kMascaraAnillo] = newest > p - kMaxDist - 1 ? newest : -1;
        r->newest = p;
      } else {
        recientes_[p % 3] = r0;
        ultima_p_ = -1;
        Insert(p);
        r = recientes_[p % 3];
      }
      r0 = r1;
      r1 = r2;
      r2 = r;
    }
    recientes_[p % 3] = r0;
    recientes_[(p + 1) % 3] = r1;
    recientes_[(p + 2) % 3] = r2;
    ultima_p_ = -1;
  }

  // The next older position of the chain of q; valid while q is in reach.
  int Older(int q) const { return anterior_[q & kMascaraAnillo]; }

 private:
  struct Ranura {
    std::uint32_t clave;
    std::int32_t newest;
  };
  static constexpr int kPorCubo = 8;
  static constexpr int kCubosBits = 14;
  static constexpr std::size_t kRanuras = std::size_t{kPorCubo} << kCubosBits;
  static constexpr std::int32_t kVacia = INT32_MIN / 2;
  static constexpr std::uint32_t kSinClave = 0xFFFFFFFFu;  // keys have 24 bits
  static constexpr int kAnillo = 1 << 16;
  static constexpr int kMascaraAnillo = kAnillo - 1;

  // The slot of the sequence at p, or null. Flat colour repeats every three
  // bytes, so the slot of p - 3 is tried first.
  Ranura* Busca(int p) {
    const std::uint32_t k = Clave(d_ + p);
    Ranura* r = recientes_[p % 3];
    if (r && r->clave == k) return r;
    Ranura* b = Cubo(k);
    for (int i = 0; i < kPorCubo; ++i)
      if (b[i].clave == k) return &b[i];
    return nullptr;
  }

  Ranura* Cubo(std::uint32_t k) const {
    const std::uint32_t h = (k * 0x9E3779B1u) >> (32 - kCubosBits);
    return ranuras_.get() + std::size_t{h} * kPorCubo;
  }

  const std::uint8_t* d_;
  std::unique_ptr<Ranura[]> ranuras_;
  std::unique_ptr<std::int32_t[]> anterior_;
  Ranura* recientes_[3] = {nullptr, nullptr, nullptr};
  int ultima_p_ = -1;
  Ranura* ultima_r_ = nullptr;
};

// Number of equal bytes at a and b, at most max.
inline int Coinciden(const std::uint8_t* a, const std::uint8_t* b, int max) {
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

// Bits of a block, least significant first, into a buffer sized ahead from
// the block's exact size: eight bytes are stored at a time and the position
// advances by the whole bytes completed.
class BitsRapidos {
 public:
  BitsRapidos(std::vector<std::uint8_t>& out, std::size_t cabida, std::uint64_t buf, int pend)
      : out_(out), base_(out.size()), buf_(buf), pend_(pend) {
    out_.resize(base_ + cabida + 16);
    pos_ = out_.data() + base_;
  }
  // k <= 56 and pend_ < 8 on entry, so 64 bits always hold them.
  void Pon(std::uint64_t v, int k) {
    buf_ |= v << pend_;
    pend_ += k;
    std::memcpy(pos_, &buf_, 8);
    const int bytes = pend_ >> 3;
    pos_ += bytes;
    buf_ >>= bytes * 8;
    pend_ &= 7;
  }
  void Cierra() {
    if (pend_ > 0) *pos_++ = static_cast<std::uint8_t>(buf_);
    out_.resize(static_cast<std::size_t>(pos_ - out_.data()));
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::size_t base_;
  std::uint8_t* pos_;
  std::uint64_t buf_;
  int pend_;
};

class Compresor {
 public:
  Compresor(const std::uint8_t* d, int n, int nivel)
      : d_(d),
        n_(n),
        nv_(kNiveles[nivel]),
        nivel_(nivel),
        // From level 4 the second search goes on to `nice` where that is
        // longer than `lazy`: a large flat picture offers short matches
        // close by (the same colour a few pixels back) and long ones a row
        // or a band above, and ending at 16 bytes took the short ones
        // (level 6 wrote such a picture 1.6 times as large as level 9).
        // Level 9 (lazy = nice = 258), the PNG writer's, is unchanged.
        segunda_(nivel >= 4 ? std::max(kNiveles[nivel].lazy, kNiveles[nivel].nice)
                            : kNiveles[nivel].lazy) {}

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
    std::uint64_t F = 0, Y = 0;
    if (nivel_ > 0) {
      Lz77();
      F = EstimateFixedSize();
      Y = EstimateDynamicSize();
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
      // Both estimates fall short of the block by at most its 17 header
      // bits the dynamic one leaves out.
      EscribeTokens(static_cast<std::size_t>(tipo == 1 ? F : Y) + 8);
    }
    return std::move(out_.bytes());
  }

 private:
  struct Busqueda {
    int len = 2;
    int pos = 0;
  };

  // The longest match at p among the chain's positions, newest first: the
  // first search ends at a length of at least `limite`; with `segunda` the
  // search goes on for a longer match and ends at a length of at least the
  // second limit. Nothing longer than M can be found, so reaching it ends
  // both. The steps of both searches together are the level's chain.
  Busqueda FindMatch(int p, int limite, bool segunda) const {
    Busqueda b;
    int q = dic_->Newest(p);
    const int M = std::min(kMaxMatch, n_ - 1 - p);
    const std::uint8_t* d = d_;
    const std::uint8_t* dp = d + p;
    int tope = limite;
    int pasos = nv_.chain;
    while (b.len < M && q >= 0 && p - q <= kMaxDist && pasos > 0) {
      --pasos;
      const int c = q;
      q = dic_->Older(q);
      // A candidate that differs at the best length cannot beat the best.
      if (d[c + b.len] != dp[b.len]) continue;
      const int len = std::min(M, kMinMatch + Coinciden(d + c + 3, dp + 3, M - 3));
      if (len > b.len) {
        b.len = len;
        b.pos = c;
        if (len >= tope) {
          if (!segunda || len >= segunda_) break;
          tope = segunda_;
          segunda = false;
        }
      }
    }
    return b;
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
    // Positions are inserted while their three bytes lie in the input.
    const int fin = p + L;
    const int hasta = std::min(fin, n_ - 2);
    dic_->InsertRange(p, hasta);
    p = fin;
  }

  void Lz77() {
    Diccionario dic(d_);
    dic_ = &dic;
    tokens_.reserve(static_cast<std::size_t>(n_) / 2 + 16);
    int p = 0;
    while (p + 3 <= n_ - 1) {
      Busqueda cur = FindMatch(p, nv_.good, true);
      if (nivel_ < 4) {
        // Look one byte ahead before p is inserted, so p itself is never found.
        const Busqueda b3 = FindMatch(p + 1, nv_.nice, false);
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

  // The tokens with codes turned around once per symbol: the length and
  // distance of a match go out as one piece of bits each.
  void EscribeTokens(std::size_t cabida) {
    const auto& t = Tablas();
    std::uint32_t lit[286];
    int nlit[286];
    for (int s = 0; s < 286; ++s) {
      nlit[s] = clit_[s].len;
      lit[s] = clit_[s].len ? x_lngRVS(clit_[s].code, clit_[s].len) : 0;
    }
    std::uint32_t dis[30];
    int ndis[30];
    for (int j = 0; j < 30; ++j) {
      ndis[j] = cdist_[j].len;
      dis[j] = cdist_[j].len ? x_lngRVS(cdist_[j].code, cdist_[j].len) : 0;
    }
    std::uint32_t lon[kMaxMatch + 1] = {};
    int nlon[kMaxMatch + 1] = {};
    for (int L = kMinMatch; L <= kMaxMatch; ++L) {
      const int i = t.lon[L];
      lon[L] = lit[257 + i] | (static_cast<std::uint32_t>(L - kBaseLong[i]) << nlit[257 + i]);
      nlon[L] = nlit[257 + i] + kExtraLong[i];
    }
    BitsRapidos w(out_.bytes(), cabida, out_.bufer(), out_.pendientes());
    for (std::uint32_t tk : tokens_) {
      if (!(tk & 0x80000000u)) {
        w.Pon(lit[tk], nlit[tk]);
        continue;
      }
      const int L = static_cast<int>(tk & 0x1FF);
      const int D = static_cast<int>((tk >> 9) & 0xFFFF);
      const int j = t.dist[D];
      const std::uint64_t vd =
          dis[j] | (static_cast<std::uint64_t>(D - kBaseDist[j]) << ndis[j]);
      w.Pon(lon[L] | (vd << nlon[L]), nlon[L] + ndis[j] + kExtraDist[j]);
    }
    w.Pon(lit[256], nlit[256]);
    w.Cierra();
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
  int segunda_;  // length that ends the second search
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
  Compresor c(Bytearray.data(), static_cast<int>(Bytearray.size()), CompLevel);
  Bytearray = c.Comprime();
}

std::vector<std::uint8_t> DeflateWithHeader(const std::vector<std::uint8_t>& datos,
                                            int CompLevel) {
  const std::uint32_t a = x_Adler32(datos.data(), datos.size(), 1);
  if (datos.size() > 0x7FFFFFF0u)
    throw AppError(err::OutOfMemory, "DeflateWithHeader: input too large");
  const std::vector<std::uint8_t> z =
      Compresor(datos.data(), static_cast<int>(datos.size()), std::clamp(CompLevel, 0, 9))
          .Comprime();
  std::vector<std::uint8_t> r;
  r.reserve(z.size() + 6);
  r.push_back(0x78);
  r.push_back(0x9C);
  r.insert(r.end(), z.begin(), z.end());
  for (int s = 24; s >= 0; s -= 8) r.push_back(static_cast<std::uint8_t>(a >> s));
  return r;
}

std::vector<TokenLZ> TokensLZ77(const std::vector<std::uint8_t>& datos, int CompLevel) {
  return Compresor(datos.data(), static_cast<int>(datos.size()), std::clamp(CompLevel, 0, 9))
      .SoloTokens();
}

int UltimoTipoBloque() { return g_ultimo_tipo; }

}  // namespace zv
