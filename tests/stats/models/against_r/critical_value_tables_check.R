# Checks the shipped studentized range tables against R on a sample of cells:
#   - where qtukey converges (df >= 3), the value equals qtukey to 5e-4 relative;
#   - elsewhere (df 1 and 2, and the small probabilities where qtukey fails) the exact
#     quantile, by the integral of the generator, lies within the value's rounding;
#   - the two-means column of every row equals sqrt(2) qt(1 - a/2, df) to 5e-4 relative.
# Prints one line per failure and "checked N cells"; exits with status 1 on any failure.
# Usage: Rscript critical_value_tables_check.R <recursos folder> <generator script>
args <- commandArgs(trailingOnly = TRUE)
source(args[2])
failures <- 0
fail <- function(...) { failures <<- failures + 1; cat("FAIL", ..., "\n") }
checked <- 0
set.seed(20260103)
for (alpha in c(0.10, 0.05, 0.01)) for (duncan in c(FALSE, TRUE)) {
  name <- sprintf("%s%02d.txt", if (duncan) "Duncan" else "QTukey", round(100 * alpha))
  lines <- readLines(file.path(args[1], name))
  if (length(lines) != 122) fail(name, "has", length(lines), "lines")
  tab <- do.call(rbind, lapply(strsplit(lines[-1], "\t"), as.numeric))
  if (ncol(tab) != 100 || any(tab[, 1] != 1:121)) fail(name, "layout")
  for (r in 1:121) {
    expected <- sqrt(2) * qt(1 - alpha / 2, r)
    if (abs(tab[r, 2] / expected - 1) > 5e-4) fail(name, "df", r, "two means", tab[r, 2], expected)
  }
  cells <- cbind(sample(1:121, 40, replace = TRUE), sample(3:100, 40, replace = TRUE))
  cells <- rbind(cells, cbind(c(1, 2, 1, 2), c(3, 100, 50, 7)))
  for (i in seq_len(nrow(cells))) {
    df <- cells[i, 1]; p <- cells[i, 2]; v <- tab[df, p]
    prob <- if (duncan) (1 - alpha)^(p - 1) else 1 - alpha
    q <- if (df >= 3) suppressWarnings(qtukey(prob, p, df)) else NA
    if (!is.na(q)) {
      if (abs(v / q - 1) > 5e-4) fail(name, "df", df, "p", p, v, "qtukey", q)
    } else {
      lo <- studentized_range_cdf(v - 6e-5, p, df); hi <- studentized_range_cdf(v + 6e-5, p, df)
      if (!(lo < prob && prob < hi)) fail(name, "df", df, "p", p, v, "brackets", lo, hi, prob)
    }
    checked <- checked + 1
  }
}
cat("checked", checked, "cells\n")
quit(status = if (failures > 0) 1 else 0)
