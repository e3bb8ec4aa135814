# R's time for bench/month_names_bench.cpp on the same 1,000,000 texts: month names in any
# case, with blanks around some, blanks, other spellings and abbreviations, looked up with
# match(toupper(trimws(x)), meses).
#   Rscript bench/month_names_bench.R
filas <- 1e6
textos <- c("enero", " Febrero ", "MARZO", "abril", "Mayo", "junio ", "JULIO", "agosto",
            "setiembre", "SEPTIEMBRE", "Octubre", " noviembre", "DICIEMBRE", "", "Ene",
            "January", "marzo")
i <- 1:filas
x <- textos[(i * 7919) %% length(textos) + 1]
meses <- c("ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO",
           "SETIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE")

medir <- function(expr) {
  t <- system.time(expr)
  1000 * c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
veces <- 5
tiempos <- sapply(1:veces, function(k) medir(m <- match(toupper(trimws(x)), meses)))
cat(sprintf("R match(toupper(trimws(x)), meses): %7.1f ms cpu %7.1f ms real (median of %d runs)\n",
            median(tiempos["cpu", ]), median(tiempos["real", ]), veces))
