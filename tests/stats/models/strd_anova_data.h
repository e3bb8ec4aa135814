// The one-way analysis-of-variance data sets of NIST's Statistical Reference Datasets with
// their certified between and within sums of squares, F and R². SiRstv and AtmWtAg are
// transcribed from the published files; the SmLs sets are built from their published pattern
// as decimal text: nine groups of 21, 201 or 2001 replicates, group 1 holding 1.3 and 1.5
// alternately after its first 1.4, the even groups 1.2 and 1.4 after a first 1.3, the odd
// ones 1.4 and 1.6 after a first 1.5; SmLs04-06 read 1000000.x and SmLs07-09
// 1000000000000.x for 1.x.
#pragma once

#include <string>
#include <vector>

namespace corvana::prueba::strd {

struct ConjuntoAnova {
  std::string nombre;
  std::vector<std::string> grupo;  // one entry per observation
  std::vector<std::string> y;      // decimal text as the data file holds it
  double scEntre, scDentro, f, r2;
  int glEntre, glDentro;
};

// Group i + 1 for every value of g[i], in order.
inline void Aplanar(const std::vector<std::vector<const char*>>& g, ConjuntoAnova& c) {
  for (std::size_t i = 0; i < g.size(); ++i)
    for (const char* v : g[i]) {
      c.grupo.push_back(std::to_string(i + 1));
      c.y.emplace_back(v);
    }
}

inline ConjuntoAnova SiRstv() {
  const std::vector<std::vector<const char*>> g = {
      {"196.3052", "196.1240", "196.1890", "196.2569", "196.3403"},
      {"196.3042", "196.3825", "196.1669", "196.3257", "196.0422"},
      {"196.1303", "196.2005", "196.2889", "196.0343", "196.1811"},
      {"196.2795", "196.1748", "196.1494", "196.1485", "195.9885"},
      {"196.2119", "196.1051", "196.1850", "196.0052", "196.2090"}};
  ConjuntoAnova c{"SiRstv", {}, {}, 0.511462616000000E-01, 0.216636560000000, 1.18046237440255,
                  0.190999039051129, 4, 20};
  Aplanar(g, c);
  return c;
}

inline ConjuntoAnova AtmWtAg() {
  const std::vector<std::vector<const char*>> g = {
      {"107.8681568", "107.8681465", "107.8681572", "107.8681785", "107.8681446", "107.8681903",
       "107.8681526", "107.8681494", "107.8681616", "107.8681587", "107.8681519", "107.8681486",
       "107.8681419", "107.8681569", "107.8681508", "107.8681672", "107.8681385", "107.8681518",
       "107.8681662", "107.8681424", "107.8681360", "107.8681333", "107.8681610", "107.8681477"},
      {"107.8681079", "107.8681344", "107.8681513", "107.8681197", "107.8681604", "107.8681385",
       "107.8681642", "107.8681365", "107.8681151", "107.8681082", "107.8681517", "107.8681448",
       "107.8681198", "107.8681482", "107.8681334", "107.8681609", "107.8681101", "107.8681512",
       "107.8681469", "107.8681360", "107.8681254", "107.8681261", "107.8681450", "107.8681368"}};
  ConjuntoAnova c{"AtmWtAg", {}, {}, 3.63834187500000E-09, 1.04951729166667E-08,
                  15.9467335677930, 0.257426544538321, 1, 46};
  Aplanar(g, c);
  return c;
}

// replicas: 21, 201 or 2001; entero: the integer part, "1", "1000000" or "1000000000000".
inline ConjuntoAnova SmLs(const std::string& nombre, int replicas, const std::string& entero) {
  ConjuntoAnova c;
  c.nombre = nombre;
  for (int t = 1; t <= 9; ++t) {
    const char* impar = t == 1 ? "3" : (t % 2 == 0 ? "2" : "4");
    const char* par = t == 1 ? "5" : (t % 2 == 0 ? "4" : "6");
    const char* primero = t == 1 ? "4" : (t % 2 == 0 ? "3" : "5");
    for (int r = 1; r <= replicas; ++r) {
      const char* d = r == 1 ? primero : (r % 2 == 0 ? impar : par);
      c.grupo.push_back(std::to_string(t));
      c.y.push_back(entero + "." + d);
    }
  }
  // Between: replicas x 8 x 0.01; within: 9 x (replicas - 1) x 0.01.
  c.glEntre = 8;
  c.glDentro = 9 * (replicas - 1);
  c.scEntre = replicas * 0.08;
  c.scDentro = c.glDentro * 0.01;
  c.f = (c.scEntre / 8) / 0.01;
  c.r2 = c.scEntre / (c.scEntre + c.scDentro);
  return c;
}

}  // namespace corvana::prueba::strd
