# R's nls and minpack.lm::nlsLM, with their default controls, on the NIST StRD nonlinear problems
# of tests/fixtures/strd_nonlinear, from both of NIST's starts: the log relative error (LRE) of
# the worst estimate and of the worst standard error against the certified values, or "-" when
# the fit stops with an error. nonlinear_strd_test.cpp holds these figures.
#   Rscript tests/stats/models/nonlinear_strd_reference.R tests/fixtures/strd_nonlinear
suppressMessages(library(minpack.lm))
args <- commandArgs(trailingOnly = TRUE)
folder <- if (length(args) > 0) args[1] else "tests/fixtures/strd_nonlinear"

read_problem <- function(path) {
  lines <- readLines(path)
  lines <- lines[!grepl("^#", lines)]
  field <- function(key) {
    l <- lines[startsWith(lines, paste0(key, " "))]
    if (length(l) == 0) NULL else sub(paste0("^", key, " "), "", l[1])
  }
  numbers <- function(key) as.numeric(strsplit(field(key), " ")[[1]])
  header <- which(startsWith(lines, "datos "))
  columns <- strsplit(sub("^datos ", "", lines[header]), " ")[[1]]
  data <- read.table(text = lines[(header + 1):length(lines)], col.names = columns)
  if (identical(field("respuesta"), "ln")) data$y <- log(data$y)
  b <- numbers("estimaciones")
  names <- paste0("b", seq_along(b))
  list(formula = as.formula(paste("y ~", field("modelo"))), data = data, names = names,
       starts = list(numbers("inicio1"), numbers("inicio2")), b = b, ee = numbers("errores"),
       sce = numbers("sce"))
}

lre <- function(x, c) {
  r <- abs(x - c) / abs(c)
  if (!all(is.finite(r))) return(0)
  max(0, min(11, min(-log10(pmax(r, 1e-300)))))
}

fit_lre <- function(fit, p) {
  if (inherits(fit, "try-error")) return(c(NA, NA))
  s <- summary(fit)$coefficients
  c(lre(s[, 1], p$b), lre(s[, 2], p$ee))
}

for (file in sort(list.files(folder, pattern = "\\.txt$", full.names = TRUE))) {
  p <- read_problem(file)
  name <- sub("\\.txt$", "", basename(file))
  # The transcription check: the certified estimates give the certified sum of squares.
  at <- as.list(setNames(p$b, p$names))
  rss <- sum((p$data$y - eval(p$formula[[3]], c(as.list(p$data), at)))^2)
  for (k in 1:2) {
    start <- as.list(setNames(p$starts[[k]], p$names))
    a <- fit_lre(try(nls(p$formula, p$data, start = start), silent = TRUE), p)
    b <- fit_lre(try(nlsLM(p$formula, p$data, start = start), silent = TRUE), p)
    f <- function(v) if (is.na(v)) "-" else sprintf("%.2f", v)
    cat(sprintf("%-9s %d  nls %5s %5s  nlsLM %5s %5s  rss(cert) LRE %.1f\n", name, k, f(a[1]),
                f(a[2]), f(b[1]), f(b[2]), lre(rss, p$sce)))
  }
}
