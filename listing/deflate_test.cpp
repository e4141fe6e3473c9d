#include "listing/deflate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <numeric>

#include "listing/huffman_deflate.h"
#include "listing/imagenes_prueba.h"
#include "listing/sumas_control.h"

namespace zv {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Texto(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(Deflate, StoredBlockGoldenBytesAndLevelClamping) {
  Bytes d = Texto("0123456789");
  Bytes esperado = {0x01, 0x0A, 0x00, 0xF5, 0xFF};
  esperado.insert(esperado.end(), d.begin(), d.end());
  for (int nivel : {0, -1, -50}) {
    Bytes x = d;
    Compress_with_VB(x, nivel);
    EXPECT_EQ(x, esperado) << nivel;
  }
  Bytes vacio;
  Compress_with_VB(vacio, 0);
  EXPECT_EQ(vacio, (Bytes{0x01, 0x00, 0x00, 0xFF, 0xFF}));
  // Levels above 9 compress as 9.
  const Bytes img = prueba::Scanlines(prueba::VentanaSintetica(120, 90, 3));
  Bytes a = img, b = img;
  Compress_with_VB(a, 9);
  Compress_with_VB(b, 42);
  EXPECT_EQ(a, b);
}

TEST(Deflate, StoredDataLongerThanOneBlockIsSplit) {
  // 70 000 bytes: a non-final block of 65 535 (header 00, LEN FFFF, NLEN
  // 0000), then a final one of 4 465 = 0x1171 (NLEN 0xEE8E).
  const Bytes d = prueba::BytesAleatorios(70000, 1);
  Bytes x = d;
  Compress_with_VB(x, 0);
  ASSERT_EQ(x.size(), 70000u + 10);
  EXPECT_EQ(Bytes(x.begin(), x.begin() + 5), (Bytes{0x00, 0xFF, 0xFF, 0x00, 0x00}));
  EXPECT_EQ(Bytes(x.begin() + 5 + 65535, x.begin() + 10 + 65535),
            (Bytes{0x01, 0x71, 0x11, 0x8E, 0xEE}));
  EXPECT_EQ(prueba::Inflate(x, -15, d.size()), d);
}

// Every output must be accepted by an independent inflater and give the
// input back, for every level and every kind of input.
TEST(Deflate, ZlibInflateReproducesEveryInputAtEveryLevel) {
  std::vector<std::pair<std::string, Bytes>> entradas;
  for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 127u, 128u, 129u, 300u, 65535u, 65536u})
    entradas.push_back({"random " + std::to_string(n), prueba::BytesAleatorios(n, unsigned(n))});
  entradas.push_back({"random 512 KB", prueba::BytesAleatorios(512u << 10, 7)});
  entradas.push_back({"one byte x 100000", Bytes(100000, 'a')});
  Bytes texto;
  for (int i = 0; i < 20000; ++i) {
    const std::string s = "Viga " + std::to_string(i % 37) + "; armado " + std::to_string(i % 11) + "\r\n";
    texto.insert(texto.end(), s.begin(), s.end());
  }
  entradas.push_back({"text", texto});
  Bytes periodo;
  for (int i = 0; i < 300000; ++i) periodo.push_back(static_cast<std::uint8_t>((i % 4099) * 7));
  entradas.push_back({"period 4099", periodo});
  entradas.push_back({"window 333x251", prueba::Scanlines(prueba::VentanaSintetica(333, 251, 5))});
  entradas.push_back({"window 1024x768", prueba::Scanlines(prueba::VentanaSintetica(1024, 768, 9))});
  // Rows of 11 521 bytes: the row above is a third of the window away.
  entradas.push_back({"screen 3840x2160", prueba::Scanlines(prueba::VentanaSintetica(3840, 2160, 21))});
  entradas.push_back({"bands 1920x1080", prueba::Scanlines(prueba::PantallaBandas(1920, 1080, 29))});
  for (const auto& [nombre, d] : entradas) {
    for (int nivel = 0; nivel <= 9; ++nivel) {
      Bytes z = d;
      Compress_with_VB(z, nivel);
      Bytes r;
      ASSERT_NO_THROW(r = prueba::Inflate(z, -15, d.size())) << nombre << " level " << nivel;
      ASSERT_EQ(r, d) << nombre << " level " << nivel;
    }
  }
}

TEST(Deflate, ZlibStreamCarriesHeaderAndAdler) {
  const Bytes d = Texto("Wikipedia");
  // Adler-32 of "Wikipedia" is 0x11E60398 (s1 = 920 = 0x398, s2 = 4582 = 0x11E6).
  EXPECT_EQ(x_Adler32(d.data(), d.size(), 1), 0x11E60398u);
  const Bytes z = DeflateWithHeader(d, 9);
  EXPECT_EQ(z[0], 0x78);
  EXPECT_EQ(z[1], 0x9C);
  EXPECT_EQ(Bytes(z.end() - 4, z.end()), (Bytes{0x11, 0xE6, 0x03, 0x98}));
  EXPECT_EQ(prueba::Inflate(z, 15, d.size()), d);
}

TEST(Deflate, WindowCapturesUseDynamicBlocksCloseToZlib) {
  for (auto [w, h, s] : {std::tuple{640, 480, 11u}, {801, 599, 12u}, {300, 900, 13u}}) {
    const Bytes filas = prueba::Scanlines(prueba::VentanaSintetica(w, h, s));
    const Bytes nuestro = DeflateWithHeader(filas, 9);
    EXPECT_EQ(UltimoTipoBloque(), 2);
    const Bytes zlib9 = prueba::ZlibComprime(filas, 9);
    EXPECT_LE(double(nuestro.size()), 1.15 * double(zlib9.size())) << w << "x" << h;
  }
}

// A large flat picture offers short matches close by and long ones a row
// or a band above: level 6 must go on to the long ones (it stopped at the
// first of 16 bytes and wrote this picture 1.25 times zlib's size).
TEST(Deflate, FlatBandsAtLevelSixCloseToZlib) {
  const Bytes filas = prueba::Scanlines(prueba::PantallaBandas(1920, 1080, 29));
  const Bytes nuestro = DeflateWithHeader(filas, 6);
  const Bytes zlib6 = prueba::ZlibComprime(filas, 6);
  EXPECT_LE(double(nuestro.size()), 1.08 * double(zlib6.size()));
}

TEST(Deflate, SecondSearchGoesOnToNiceFromLevelFour) {
  // S: 150 random bytes at 0. Then, newest last, a copy of S's first 18
  // bytes and one of its first 20, each ended by a byte S lacks, then S
  // again at P. The chain of S's first three bytes at P is: the 20-byte
  // copy, the 18-byte one, S. The first search ends on the 20 (>= good);
  // at level 6 the second search goes on to nice (128) and reaches S
  // (150 bytes: the whole of S, the next byte being 0xFF after it and
  // after P + 150 a byte 0xFE), where ending at lazy (16) would stop on the
  // 18 and keep the 20. Level 5 (nice 32) also reaches S; level 2 ends its
  // second search at lazy 5 and keeps the 20.
  Bytes S = prueba::BytesAleatorios(150, 41);
  for (auto& b : S) b = static_cast<std::uint8_t>(b & 0x7F);  // 0x80.. mark the ends
  Bytes d = S;
  d.push_back(0xFF);
  for (int largo : {18, 20}) {
    for (std::uint8_t x = 0x80; x < 0x90; ++x) d.push_back(x);
    d.insert(d.end(), S.begin(), S.begin() + largo);
    d.push_back(static_cast<std::uint8_t>(0xA0 + largo));
  }
  for (std::uint8_t x = 0xB0; x < 0xC0; ++x) d.push_back(x);
  const int P = static_cast<int>(d.size());
  d.insert(d.end(), S.begin(), S.end());
  d.push_back(0xFE);
  d.insert(d.end(), {0xC1, 0xC2, 0xC3, 0xC4});
  auto en_P = [&](int nivel) {
    int pos = 0;
    for (const auto& t : TokensLZ77(d, nivel)) {
      if (pos == P) return t;
      pos += t.len > 0 ? t.len : 1;
    }
    return TokenLZ{};
  };
  for (int nivel : {5, 6, 9}) {
    const TokenLZ t = en_P(nivel);
    EXPECT_EQ(t.len, 150) << nivel;
    EXPECT_EQ(t.dist, P) << nivel;
  }
  EXPECT_EQ(en_P(2).len, 20);
}

TEST(Deflate, LiteralsOnlyDynamicBlockHasAValidDistanceCode) {
  // A de Bruijn sequence of order 3 over "ACGT" holds every 3-byte string
  // once: no match at all, and 2-bit literals make the dynamic block win
  // (about 66 x 2 bits against 66 x 8 fixed). Its header still needs a
  // complete distance code for an inflater to accept it.
  Bytes d;
  {
    const std::string alfabeto = "ACGT";
    std::vector<int> a(3 * 4, 0);
    std::function<void(int, int)> db = [&](int t, int p) {
      if (t > 3) {
        if (3 % p == 0)
          for (int j = 1; j <= p; ++j) d.push_back(static_cast<std::uint8_t>(alfabeto[static_cast<std::size_t>(a[static_cast<std::size_t>(j)])]));
        return;
      }
      a[static_cast<std::size_t>(t)] = a[static_cast<std::size_t>(t - p)];
      db(t + 1, p);
      for (int j = a[static_cast<std::size_t>(t - p)] + 1; j < 4; ++j) {
        a[static_cast<std::size_t>(t)] = j;
        db(t + 1, t);
      }
    };
    db(1, 1);
    d.push_back(d[0]);
    d.push_back(d[1]);  // wrap around: 66 bytes, 64 distinct 3-byte strings
  }
  ASSERT_EQ(d.size(), 66u);
  for (int nivel = 1; nivel <= 9; ++nivel)
    for (const auto& k : TokensLZ77(d, nivel)) ASSERT_EQ(k.len, 0) << nivel;
  Bytes z = d;
  Compress_with_VB(z, 9);
  EXPECT_EQ(UltimoTipoBloque(), 2);
  EXPECT_EQ(prueba::Inflate(z, -15, d.size()), d);
}

TEST(Deflate, MatchSearchLimits) {
  auto tokens = [](const Bytes& d, int nivel) { return TokensLZ77(d, nivel); };
  // 1 to 3 bytes: literals only, no search.
  for (int n = 1; n <= 3; ++n) {
    auto t = tokens(Bytes(static_cast<std::size_t>(n), 'z'), 9);
    ASSERT_EQ(t.size(), std::size_t(n));
    for (auto& k : t) EXPECT_EQ(k.lit, 'z');
  }
  // A run of 1000 equal bytes: one literal, then matches at distance 1 of
  // 258; bytes 0..774 are covered after three (1 + 3 x 258 = 775), the last
  // match stops at byte 998 (998 - 775 + 1 = 224) and byte 999 is a literal.
  auto t = tokens(Bytes(1000, 'a'), 9);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0].lit, 'a');
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(t[i].len, 258);
    EXPECT_EQ(t[i].dist, 1);
  }
  EXPECT_EQ(t[4].len, 224);
  EXPECT_EQ(t[5].lit, 'a');

  // A 3-byte repeat at distance 4 096 is a match, at 4 097 it is literals;
  // a 4-byte repeat at 32 767 is a match, at 32 768 it is not found.
  auto con_repeticion = [](int dist, int largo) {
    Bytes d = prueba::BytesAleatorios(static_cast<std::size_t>(dist + largo + 1), 99);
    for (int i = 0; i < largo; ++i) d[static_cast<std::size_t>(dist + i)] = d[static_cast<std::size_t>(i)];
    return d;
  };
  auto hay_match = [&](int dist, int largo, int nivel) {
    for (auto& k : tokens(con_repeticion(dist, largo), nivel))
      if (k.len > 0 && k.dist == dist) return true;
    return false;
  };
  EXPECT_TRUE(hay_match(4096, 3, 9));
  EXPECT_FALSE(hay_match(4097, 3, 9));
  EXPECT_TRUE(hay_match(32767, 4, 9));
  EXPECT_FALSE(hay_match(32768, 4, 9));
}

TEST(Deflate, FullChainKeepsItsMostRecentPositions) {
  // 5 000 records "xyz" + a 3-letter id (letters a..t, so no record holds a
  // second "xyz"), then 4 bytes seen nowhere else (so the search restarts
  // at the probe), then the probe: "xyz" + the id of record k. The chain of
  // "xyz" keeps the last 4 096 record starts at level 9 (1 024 at level 8):
  // record k is found (length 6, distance P - 6k) only when it is one of them.
  auto probe = [](int k, int nivel) {
    constexpr int N = 5000;
    Bytes d;
    auto id = [&d](int i) {
      d.push_back(static_cast<std::uint8_t>('a' + i / 400));
      d.push_back(static_cast<std::uint8_t>('a' + i / 20 % 20));
      d.push_back(static_cast<std::uint8_t>('a' + i % 20));
    };
    for (int i = 0; i < N; ++i) {
      d.insert(d.end(), {'x', 'y', 'z'});
      id(i);
    }
    d.insert(d.end(), {1, 2, 3, 4});
    const int P = static_cast<int>(d.size());
    d.insert(d.end(), {'x', 'y', 'z'});
    id(k);
    d.insert(d.end(), {5, 6, 7});
    for (const auto& t : TokensLZ77(d, nivel))
      if (t.len == 6 && t.dist == P - 6 * k) return true;
    return false;
  };
  EXPECT_TRUE(probe(5000 - 4096, 9));
  EXPECT_FALSE(probe(5000 - 4097, 9));
  EXPECT_TRUE(probe(5000 - 1024, 8));
  EXPECT_FALSE(probe(5000 - 1025, 8));
}

TEST(Deflate, LookAheadOnlyAtLevelsOneToThree) {
  // 0 "QRSTJ", 5 "xyzK", 9 "yzMNOP", 15 "12345", 20 "QRST", 24 "xyzMNOPUVW".
  // "QRST" at 20 is a match (4, distance 20) that ends at 23. At 24 the best
  // is "xyz" (3, distance 19); one byte later "yzMNOP" (6, distance 16) is
  // longer, so levels 1-3 write 'x' as a literal and match from 25; levels
  // 4-9 take the 3-byte match and then "MNOP" (4, distance 27 - 11 = 16).
  const Bytes d = Texto("QRSTJxyzKyzMNOP12345QRSTxyzMNOPUVW");
  auto resumen = [](const std::vector<TokenLZ>& t) {
    std::string r;
    for (auto& k : t)
      if (k.len > 0)
        r += "(" + std::to_string(k.len) + "," + std::to_string(k.dist) + ")";
      else if (k.lit == 'x' && !r.empty())
        r += "x";
    return r;
  };
  for (int nivel : {1, 2, 3}) EXPECT_EQ(resumen(TokensLZ77(d, nivel)), "(4,20)x(6,16)") << nivel;
  for (int nivel : {4, 6, 9})
    EXPECT_EQ(resumen(TokensLZ77(d, nivel)), "(4,20)(3,19)(4,16)") << nivel;
}

// Huffman builder ----------------------------------------------------------

// Sum of 2^-len over coded symbols, in units of 2^-maxbits.
std::uint64_t Kraft(const CodigoHuff* t, int S, int maxbits) {
  std::uint64_t k = 0;
  for (int s = 0; s <= S; ++s)
    if (t[s].len) k += std::uint64_t{1} << (maxbits - t[s].len);
  return k;
}

TEST(HuffmanDeflate, SingleUsedSymbolGetsAPartner) {
  // Only distance code 5 used: code 0 gets weight 1, both length 1, and the
  // canonical codes go in symbol order: 0 -> 0, 5 -> 1.
  std::uint32_t f[30] = {};
  f[5] = 17;
  CodigoHuff t[30] = {};
  BuildHuffmanCodes(t, f, 29, 15);
  EXPECT_EQ(t[0].len, 1);
  EXPECT_EQ(t[0].code, 0);
  EXPECT_EQ(t[5].len, 1);
  EXPECT_EQ(t[5].code, 1);
  for (int s = 1; s < 30; ++s)
    if (s != 5) {
      EXPECT_EQ(t[s].len, 0) << s;
    }
}

TEST(HuffmanDeflate, EqualWeightsMergeTheHighestSymbolsFirst) {
  // Weights 1,1,1,1,4: the two highest of the equal ones (3 and 2) merge
  // first (weight 2), then 1 and 0 (weight 2), then those two pairs (4),
  // then with symbol 4: symbols 0-3 get length 3, symbol 4 length 1.
  // Weights 2,1,1 then show the tie-break between a merged and a plain
  // symbol: 1+2 -> weight 2; then 0 (2) and the pair (2): lengths 1,2,2.
  std::uint32_t f[5] = {1, 1, 1, 1, 4};
  CodigoHuff t[5] = {};
  BuildHuffmanCodes(t, f, 4, 15);
  EXPECT_EQ(t[4].len, 1);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(t[s].len, 3);
  // Canonical: 4 -> 0; 0..3 -> 100, 101, 110, 111.
  EXPECT_EQ(t[4].code, 0);
  EXPECT_EQ(t[0].code, 4);
  EXPECT_EQ(t[3].code, 7);
  std::uint32_t g[3] = {2, 1, 1};
  CodigoHuff u[3] = {};
  BuildHuffmanCodes(u, g, 2, 15);
  EXPECT_EQ(u[0].len, 1);
  EXPECT_EQ(u[1].len, 2);
  EXPECT_EQ(u[2].len, 2);
}

TEST(HuffmanDeflate, SkewedFrequenciesAreLimitedToCompleteCodes) {
  // Fibonacci weights make the unlimited tree as deep as it can be
  // (length n - 1 for n symbols).
  for (auto [S, K] : {std::pair{29, 15}, {287, 15}, {18, 7}}) {
    std::vector<std::uint32_t> f(static_cast<std::size_t>(S) + 1, 0);
    std::uint32_t a = 1, b = 1;
    const int usados = std::min(S + 1, 30);
    for (int i = 0; i < usados; ++i) {
      f[static_cast<std::size_t>(i)] = a;
      const std::uint32_t c = a + b;
      a = b;
      b = c;
    }
    std::vector<CodigoHuff> t(static_cast<std::size_t>(S) + 1);
    BuildHuffmanCodes(t.data(), f.data(), S, K);
    int maxlen = 0;
    for (int s = 0; s < usados; ++s) {
      EXPECT_GT(t[static_cast<std::size_t>(s)].len, 0);
      maxlen = std::max(maxlen, int(t[static_cast<std::size_t>(s)].len));
    }
    EXPECT_EQ(maxlen, K) << S;
    EXPECT_EQ(Kraft(t.data(), S, K), std::uint64_t{1} << K) << "incomplete code, S=" << S;
    // More frequent symbols never get longer codes.
    for (int s = 1; s < usados; ++s)
      EXPECT_LE(t[static_cast<std::size_t>(s)].len, t[static_cast<std::size_t>(s - 1)].len);
  }
}

// Reads back what WriteLengthCodes sent when every code-length symbol has
// the 5-bit code equal to its number.
std::vector<std::pair<int, int>> LeeLongitudes(const Bytes& b, int total_bits) {
  int pos = 0;
  auto bit = [&]() { const int v = (b[pos >> 3] >> (pos & 7)) & 1; ++pos; return v; };
  std::vector<std::pair<int, int>> r;
  while (pos < total_bits) {
    int sym = 0;
    for (int i = 0; i < 5; ++i) sym = (sym << 1) | bit();
    int nb = sym == 16 ? 2 : sym == 17 ? 3 : sym == 18 ? 7 : 0, v = 0;
    for (int i = 0; i < nb; ++i) v |= bit() << i;
    r.push_back({sym, v});
  }
  return r;
}

TEST(HuffmanDeflate, CodeLengthRunsFollowTheRepeatRules) {
  CodigoHuff clc[19] = {};
  std::uint8_t cinco[19];
  std::fill(cinco, cinco + 19, 5);
  ASSERT_TRUE(CodesFromLengths(clc, cinco, 18));
  using Sec = std::vector<std::pair<int, int>>;
  struct Caso {
    std::vector<int> lens;
    Sec esperado;
  };
  std::vector<int> z138(138, 0), z139(139, 0);
  z138.push_back(5);
  z139.push_back(5);
  const std::vector<Caso> casos = {
      {z138, {{18, 127}, {5, 0}}},
      {z139, {{18, 127}, {0, 0}, {5, 0}}},
      {{3, 4, 4, 4, 4, 4, 4, 4}, {{3, 0}, {4, 0}, {16, 3}}},
      {{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, {{0, 0}, {0, 0}, {2, 0}, {18, 0}, {2, 0}}},
      {{0, 0, 0, 7, 0, 0}, {{17, 0}, {7, 0}}},  // trailing zeros are not sent
  };
  for (const auto& c : casos) {
    std::vector<CodigoHuff> t(c.lens.size());
    for (std::size_t i = 0; i < c.lens.size(); ++i) t[i].len = static_cast<std::uint8_t>(c.lens[i]);
    const int S = static_cast<int>(c.lens.size()) - 1;
    std::uint32_t g[19] = {};
    CountLengthCodes(t.data(), S, g);
    SalidaBits out;
    WriteLengthCodes(t.data(), S, clc, out);
    const int bits = static_cast<int>(out.bytes().size()) * 8 + out.pendientes();
    out.FlushBits();
    int total = 0;
    for (auto& [s, v] : c.esperado) total += 5 + (s == 16 ? 2 : s == 17 ? 3 : s == 18 ? 7 : 0);
    EXPECT_EQ(bits, total);
    EXPECT_EQ(LeeLongitudes(out.bytes(), total), c.esperado);
    std::uint32_t g_esperado[19] = {};
    for (auto& [s, v] : c.esperado) ++g_esperado[s];
    EXPECT_TRUE(std::equal(g, g + 19, g_esperado));
  }
}

TEST(HuffmanDeflate, BitOutputFillsBytesFromTheLowBit) {
  // 1 (1 bit), 2 (2 bits), 5 (3 bits): bits 1,01,101 from the low end
  // give 0b101'10'1 = 0x2D with 6 bits; flushing keeps the high 2 bits 0.
  SalidaBits s;
  s.WriteBits(1, 1);
  s.WriteBits(2, 2);
  s.WriteBits(5, 3);
  s.WriteBits(0, 0);
  EXPECT_TRUE(s.bytes().empty());
  s.FlushBits();
  EXPECT_EQ(s.bytes(), Bytes{0x2D});
  // A Huffman code goes out most significant bit first: 110 (length 3)
  // lands as bits 0,1,1 from the low end: 0b011 = 3.
  SalidaBits c;
  c.WriteCode({6, 3});
  c.FlushBits();
  EXPECT_EQ(c.bytes(), Bytes{0x03});
}

}  // namespace
}  // namespace zv
