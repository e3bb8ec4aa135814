#include "tests/fuzz/mutator.h"

#include <algorithm>
#include <string_view>

namespace corvana::prueba {

namespace {

// The byte ranges of the lines of a text (the line end excluded).
std::vector<std::pair<std::size_t, std::size_t>> Lineas(const std::string& s) {
  std::vector<std::pair<std::size_t, std::size_t>> lineas;
  std::size_t inicio = 0;
  while (inicio < s.size()) {
    std::size_t fin = s.find_first_of("\r\n", inicio);
    if (fin == std::string::npos) fin = s.size();
    lineas.emplace_back(inicio, fin);
    if (fin < s.size() && s[fin] == '\r' && fin + 1 < s.size() && s[fin + 1] == '\n') ++fin;
    inicio = fin + 1;
  }
  return lineas;
}

// The runs of decimal digits (with a leading minus sign) of a text.
std::vector<std::pair<std::size_t, std::size_t>> Numeros(const std::string& s) {
  std::vector<std::pair<std::size_t, std::size_t>> numeros;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] < '0' || s[i] > '9') {
      ++i;
      continue;
    }
    std::size_t inicio = i > 0 && s[i - 1] == '-' ? i - 1 : i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    numeros.emplace_back(inicio, i);
  }
  return numeros;
}

// Lone continuation bytes, truncated and overlong sequences, surrogates, bytes never used in
// UTF-8, and Windows-1252 letters and quotes.
const std::vector<std::string_view>& BytesExtranos() {
  static const std::vector<std::string_view> bytes{
      "\x80", "\xBF", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
      "\xF8\x88\x80\x80\x80", "\xFE", "\xFF", "\xEF\xBB\xBF", "\xE9", "\xF1", "\xD1", "\x93",
      "\x94", "\x80\x81", std::string_view("\0", 1), "\xE2\x82"};
  return bytes;
}

}  // namespace

const std::vector<std::string>& Mutador::CuentasExtremas() {
  static const std::vector<std::string> cuentas{"0", "-1", "2147483647", "1000000000000"};
  return cuentas;
}

std::uint64_t Mutador::Azar() {
  // splitmix64: small, fast and the same on every platform.
  std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::vector<Variante> Mutador::Variantes(const std::string& muestra, const std::string& bytes,
                                         const MedidaDeMutacion& medida) {
  std::vector<Variante> v;
  const auto agregar = [&](std::string que, std::string b) {
    v.push_back({muestra + ": " + std::move(que), std::move(b)});
  };
  agregar("vacío", "");
  agregar("intacto", bytes);
  for (int decimo = 1; decimo <= 9; ++decimo)
    agregar("cortado en " + std::to_string(decimo) + "/10", bytes.substr(0, bytes.size() * decimo / 10));
  if (bytes.empty()) return v;

  for (int k = 0; k < medida.bitsVolteados; ++k) {
    std::string b = bytes;
    const std::size_t n = 1 + Hasta(8);
    std::string que = "bits";
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t pos = Hasta(b.size());
      const int bit = static_cast<int>(Hasta(8));
      b[pos] = static_cast<char>(b[pos] ^ (1 << bit));
      que += " " + std::to_string(pos) + "." + std::to_string(bit);
    }
    agregar(std::move(que), std::move(b));
  }

  const auto numeros = Numeros(bytes);
  const std::size_t cuantos = std::min(numeros.size(), static_cast<std::size_t>(medida.numerosExtremos));
  const std::size_t primeros = cuantos / 2;
  for (std::size_t k = 0; k < cuantos; ++k) {
    // The first numbers, where a header keeps its counts, and the rest spread over the
    // sample when it holds more numbers than are replaced.
    const std::size_t n = k < primeros ? k
                                       : primeros + (k - primeros) * (numeros.size() - primeros) /
                                                        (cuantos - primeros);
    const auto [inicio, fin] = numeros[n];
    for (const std::string& cuenta : CuentasExtremas()) {
      std::string b = bytes;
      b.replace(inicio, fin - inicio, cuenta);
      agregar("número en " + std::to_string(inicio) + " = " + cuenta, std::move(b));
    }
  }

  for (int k = 0; k < medida.bytesInvalidos; ++k) {
    std::string b = bytes;
    const std::size_t pos = Hasta(b.size() + 1);
    const std::string_view extrano = BytesExtranos()[Hasta(BytesExtranos().size())];
    if (Hasta(2) == 0 && pos < b.size())
      b.replace(pos, std::min(extrano.size(), b.size() - pos), extrano);
    else
      b.insert(pos, extrano);
    agregar("bytes extraños en " + std::to_string(pos), std::move(b));
  }

  const auto lineas = Lineas(bytes);
  for (int k = 0; k < medida.lineasCambiadas && !lineas.empty(); ++k) {
    const std::size_t l = Hasta(lineas.size());
    const auto [inicio, fin] = lineas[l];
    const std::size_t siguiente = l + 1 < lineas.size() ? lineas[l + 1].first : bytes.size();
    std::string b = bytes;
    std::string que;
    switch (Hasta(3)) {
      case 0:
        b.erase(inicio, siguiente - inicio);
        que = "sin la línea " + std::to_string(l + 1);
        break;
      case 1:
        b.insert(inicio, bytes.substr(inicio, siguiente - inicio));
        que = "línea " + std::to_string(l + 1) + " doble";
        break;
      default: {
        const std::size_t m = Hasta(lineas.size());
        const auto [i2, f2] = lineas[m];
        if (m == l) continue;
        const std::string a = bytes.substr(inicio, fin - inicio);
        const std::string c = bytes.substr(i2, f2 - i2);
        // The later range first, so the earlier offsets stay right.
        if (m > l) {
          b.replace(i2, f2 - i2, a);
          b.replace(inicio, fin - inicio, c);
        } else {
          b.replace(inicio, fin - inicio, c);
          b.replace(i2, f2 - i2, a);
        }
        que = "líneas " + std::to_string(l + 1) + " y " + std::to_string(m + 1) + " cambiadas";
      }
    }
    agregar(std::move(que), std::move(b));
  }

  for (int k = 0; k < medida.lineasLargas && !lineas.empty(); ++k) {
    const std::size_t l = Hasta(lineas.size());
    const auto [inicio, fin] = lineas[l];
    std::string relleno = bytes.substr(inicio, fin - inicio);
    // Every other long line repeats the line itself, separators and all; the others are one
    // long word.
    if (relleno.empty() || k % 2 == 1) relleno = "x";
    // The piece repeated until the line reaches 10 MB, by doubling rather than piece by
    // piece (a few dozen copies instead of millions), then cut to whole pieces.
    const std::size_t largo = (LineaLarga + relleno.size() - 1) / relleno.size() * relleno.size();
    std::string larga = std::move(relleno);
    larga.reserve(2 * largo);
    while (larga.size() < largo) larga.append(larga.data(), larga.size());
    larga.resize(largo);
    std::string b = bytes;
    b.replace(inicio, fin - inicio, larga);
    agregar("línea " + std::to_string(l + 1) + " de 10 MB", std::move(b));
  }
  return v;
}

std::vector<Variante> VariantesDe(const std::vector<std::pair<std::string, std::string>>& muestras,
                                  const MedidaDeMutacion& medida) {
  Mutador mutador;
  std::vector<Variante> todas;
  for (const auto& [nombre, bytes] : muestras) {
    auto v = mutador.Variantes(nombre, bytes, medida);
    std::move(v.begin(), v.end(), std::back_inserter(todas));
  }
  return todas;
}

}  // namespace corvana::prueba
