# R's time for bench/reshape_tables_bench.cpp, which runs this script after its own timings,
# on the benchmark's data: 1,000,000 rows of G ("g" and i mod 5), A1, A2, B1, B2
# (((i p) mod 1000003) / 100 for four primes), L ("L" and i mod 10), id (runs of 1,000 rows),
# u1 (i mod 500) and u2 ("k" and i mod 300). Base R and data.table for each of the four tools.
#   Rscript bench/reshape_tables_bench.R
library(data.table)
filas <- 1e6
i <- as.numeric(1:filas)
primos <- c(7919, 104729, 1299709, 15485863)
v <- lapply(primos, function(p) ((i * p) %% 1000003) / 100)
d <- data.frame(G = paste0("g", i %% 5), A1 = v[[1]], A2 = v[[2]], B1 = v[[3]], B2 = v[[4]],
                L = paste0("L", i %% 10), id = (i - 1) %/% 1000 + 1, u1 = i %% 500,
                u2 = paste0("k", i %% 300))
dt <- as.data.table(d)
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("R %-58s %8.2f s elapsed %8.2f s cpu\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]]))
  flush(stdout())
}
medir("rbind of the blocks of two, G copied", {
  b1 <- setNames(d[, c("G", "A1", "A2")], c("G", "v1", "v2"))
  b2 <- setNames(d[, c("G", "B1", "B2")], c("G", "v1", "v2"))
  r <- rbind(cbind(b1, Grupo.cols = "1_A1..."), cbind(b2, Grupo.cols = "2_B1..."))
})
medir("data.table melt, blocks of two", {
  r <- melt(dt, id.vars = "G", measure.vars = list(c("A1", "B1"), c("A2", "B2")))
})
d$occ <- ave(seq_len(filas), d$id, d$L, FUN = seq_along)
dt[, occ := seq_len(.N), by = .(id, L)]
medir("reshape(direction = \"wide\"), 10 levels in 1,000 groups", {
  r <- reshape(d[, c("id", "occ", "L", "A1")], direction = "wide", idvar = c("id", "occ"),
               timevar = "L")
})
medir("data.table dcast, 10 levels in 1,000 groups", {
  r <- dcast(dt, id + occ ~ L, value.var = "A1")
})
medir("!duplicated of 2 variables", r <- d[!duplicated(d[, c("u1", "u2")]), c("u1", "u2")])
medir("data.table unique(by =) of 2 variables", r <- unique(dt, by = c("u1", "u2")))
medir("split into 10 data frames", r <- split(d[, 1:9], d$L))
carpeta <- tempfile()
dir.create(carpeta)
medir("split + write.table into 10 files", {
  for (p in split(d[, 1:9], d$L))
    write.table(p, file.path(carpeta, paste0("datos_", p$L[1], ".txt")), sep = "\t",
                quote = FALSE, row.names = FALSE, eol = "\r\n")
})
medir("data.table fwrite into 10 files", {
  for (p in split(dt[, 1:9], by = "L"))
    fwrite(p, file.path(carpeta, paste0("datos_", p$L[1], ".txt")), sep = "\t", eol = "\r\n")
})
unlink(carpeta, recursive = TRUE)
