# Replays the program-wide generator's record draws of the species accumulation trajectories
# and prints the count matrix S and its column medians, for the fixture of
# species_accumulation_test.cpp. Run: Rscript species_accumulation_replay.R
# Generator: seed := seed * 134775813 + 1 (mod 2^32); a record among n is
# floor(seed * n / 2^32). The product is split in 16-bit halves to stay exact in doubles.
avanzar <- function(s) {
  a_hi <- 134775813 %/% 65536; a_lo <- 134775813 %% 65536
  s_hi <- s %/% 65536; s_lo <- s %% 65536
  medio <- (s_hi * a_lo + s_lo * a_hi) %% 65536
  (medio * 65536 + s_lo * a_lo + 1) %% 2^32
}
especies <- c("a", "b", "a", "c", "b", NA, "d", "a")
n <- length(especies); T <- 5
semilla <- 12345
S <- matrix(0L, T, n)
for (k in 1:T) {
  vistas <- character(0)
  for (L in 1:n) {
    semilla <- avanzar(semilla)
    e <- especies[floor(semilla * n / 2^32) + 1]
    if (!is.na(e)) vistas <- union(vistas, e)
    S[k, L] <- length(vistas)
  }
}
print(S)
print(apply(S, 2, median))
