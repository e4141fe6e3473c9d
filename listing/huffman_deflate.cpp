#include "listing/huffman_deflate.h"

#include <algorithm>

#include "core/app_error.h"

namespace zv {

std::uint32_t x_lngRVS(std::uint32_t lng, int cnt) {
  std::uint32_t r = 0;
  for (int i = 0; i < cnt; ++i) {
    r = (r << 1) | (lng & 1);
    lng >>= 1;
  }
  return r;
}

void SalidaBits::WriteBits(std::uint32_t value, int k) {
  if (k == 0) return;
  buf_ |= (value & ((1u << k) - 1)) << pend_;
  pend_ += k;
  while (pend_ > 7) {
    bytes_.push_back(static_cast<std::uint8_t>(buf_));
    buf_ >>= 8;
    pend_ -= 8;
  }
}

void SalidaBits::FlushBits() {
  if (pend_ > 0) bytes_.push_back(static_cast<std::uint8_t>(buf_));
  buf_ = 0;
  pend_ = 0;
}

std::size_t SalidaBits::WriteByte(std::uint8_t v) {
  bytes_.push_back(v);
  return bytes_.size() - 1;
}

void SalidaBits::WriteBytes(const std::uint8_t* p, std::size_t n) {
  bytes_.insert(bytes_.end(), p, p + n);
}

namespace {
// Canonical codes (RFC 1951 3.2.2) for symbols whose length is set.
void AsignaCanonicos(CodigoHuff* tabla, const std::vector<int>& len, int S) {
  int cuenta[33] = {};
  for (int s = 0; s <= S; ++s)
    if (len[s] > 0) ++cuenta[len[s]];
  std::uint32_t sig[33] = {};
  std::uint32_t code = 0;
  for (int b = 1; b <= 32; ++b) {
    code = (code + cuenta[b - 1]) << 1;  // cuenta[0] is 0: no symbol has length 0 here
    sig[b] = code;
  }
  for (int s = 0; s <= S; ++s) {
    if (len[s] == 0) continue;
    tabla[s].len = static_cast<std::uint8_t>(len[s]);
    tabla[s].code = static_cast<std::uint16_t>(sig[len[s]]++);
  }
}
}  // namespace

void BuildHuffmanCodes(CodigoHuff* tabla, const std::uint32_t* frec, int S, int K) {
  const int n = S + 1;
  std::vector<std::uint64_t> w(frec, frec + n);
  std::vector<int> len(n, 0), sig(n, -1), cola(n);
  for (int s = 0; s < n; ++s) cola[s] = s;  // each symbol its own group

  int usados = 0;
  for (int s = 0; s < n; ++s) usados += w[s] != 0;
  if (usados == 0) return;
  if (usados == 1) {
    for (int s = 0; s < n; ++s)
      if (w[s] == 0) {
        w[s] = 1;
        break;
      }
  }

  for (;;) {
    int e = -1, h = -1;
    for (int s = 0; s < n; ++s) {
      if (w[s] == 0) continue;
      // Among equal weights the later symbol wins, for both places.
      if (e < 0 || w[s] <= w[e]) {
        h = e;
        e = s;
      } else if (h < 0 || w[s] <= w[h]) {
        h = s;
      }
    }
    if (h < 0) break;
    w[e] += w[h];
    w[h] = 0;
    for (int s = e; s >= 0; s = sig[s]) ++len[s];
    for (int s = h; s >= 0; s = sig[s]) ++len[s];
    sig[cola[e]] = h;
    cola[e] = cola[h];
  }

  int maxlen = 0;
  for (int s = 0; s < n; ++s) maxlen = std::max(maxlen, len[s]);
  if (maxlen > K) {
    std::vector<int> cuenta(maxlen + 1, 0);
    for (int s = 0; s < n; ++s)
      if (len[s] > 0) ++cuenta[len[s]];
    // Length limiting of ITU-T T.81 Annex K.3: a pair of the longest codes
    // becomes one code a bit shorter plus a split of a shorter code.
    for (int i = maxlen; i > K; --i) {
      while (cuenta[i] > 0) {
        int j = i - 2;
        while (j >= 1 && cuenta[j] == 0) --j;
        cuenta[i] -= 2;
        cuenta[i - 1] += 1;
        cuenta[j + 1] += 2;
        cuenta[j] -= 1;
      }
    }
    // Symbols by unlimited length, then by number, take the new lengths
    // shortest first.
    std::vector<int> orden;
    for (int l = 1; l <= maxlen; ++l)
      for (int s = 0; s < n; ++s)
        if (len[s] == l) orden.push_back(s);
    std::size_t k = 0;
    for (int l = 1; l <= K; ++l)
      for (int c = 0; c < cuenta[l]; ++c) len[orden[k++]] = l;
  }
  AsignaCanonicos(tabla, len, S);
}

bool CodesFromLengths(CodigoHuff* tabla, const std::uint8_t* lens, int S) {
  std::vector<int> len(lens, lens + S + 1);
  // Kraft sum in units of 2^-16: above 1 the code space is over-subscribed.
  std::uint64_t kraft = 0;
  for (int l : len)
    if (l > 0) kraft += std::uint64_t{1} << (16 - l);
  if (kraft > (std::uint64_t{1} << 16)) return false;
  AsignaCanonicos(tabla, len, S);
  return true;
}

namespace {
// The run-length walk shared by counting and writing: emite(symbol, extra
// value, extra bits) for every code-length symbol, in order.
template <class F>
void RecorreLongitudes(const CodigoHuff* tabla, int S, F emite) {
  while (S >= 0 && tabla[S].len == 0) --S;
  if (S < 0) return;
  int prev = -1, next = tabla[0].len, run = 0;
  int maxr = next == 0 ? 138 : 7, minr = next == 0 ? 3 : 4;
  for (int s = 0; s <= S; ++s) {
    const int cur = next;
    next = s < S ? tabla[s + 1].len : -1;
    ++run;
    if (run < maxr && cur == next) continue;
    if (run < minr) {
      for (int k = 0; k < run; ++k) emite(cur, 0, 0);
    } else if (cur != 0) {
      if (cur != prev) {
        emite(cur, 0, 0);
        --run;
      }
      emite(16, run - 3, 2);
    } else if (run <= 10) {
      emite(17, run - 3, 3);
    } else {
      emite(18, run - 11, 7);
    }
    run = 0;
    prev = cur;
    if (next == 0) {
      maxr = 138;
      minr = 3;
    } else if (cur == next) {
      maxr = 6;
      minr = 3;
    } else {
      maxr = 7;
      minr = 4;
    }
  }
}
}  // namespace

void CountLengthCodes(const CodigoHuff* tabla, int S, std::uint32_t* g) {
  RecorreLongitudes(tabla, S, [g](int sym, int, int) { ++g[sym]; });
}

void WriteLengthCodes(const CodigoHuff* tabla, int S, const CodigoHuff* clc, SalidaBits& out) {
  RecorreLongitudes(tabla, S, [clc, &out](int sym, int extra, int bits) {
    if (clc[sym].len == 0) throw AppError(err::Internal, "Huffman: code-length symbol without code");
    out.WriteCode(clc[sym]);
    out.WriteBits(static_cast<std::uint32_t>(extra), bits);
  });
}

}  // namespace zv
