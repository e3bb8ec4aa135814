# Writes anova_pvalue_table_reference.h: three responses analysed in two partitions ("Sitio"),
# each with the model A, B, A*B (the second partition one case short, no cell empty, so the
# run takes type III sums of squares in both), and what R's car::Anova(type = 3) with
# contr.sum gives for each: the p-values of A, B and A:B and the residual mean square, in
# the order partition by partition, response by response.
# Run from this folder (needs r-cran-car):  Rscript anova_pvalue_table_reference.R
suppressMessages(library(car))
options(contrasts = c("contr.sum", "contr.poly"))
set.seed(20261217)
base <- expand.grid(rep = 1:2, B = c("b1", "b2"), A = c("a1", "a2", "a3"), Sitio = c("s1", "s2"),
                    stringsAsFactors = FALSE)
base <- base[-nrow(base), c("Sitio", "A", "B")]
n <- nrow(base)
efA <- c(a1 = 0, a2 = 1.5, a3 = -0.8)
efB <- c(b1 = 0, b2 = 0.9)
y1 <- round(10 + efA[base$A] + efB[base$B] + rnorm(n), 2)
y2 <- round(20 + 0.3 * efA[base$A] + rnorm(n, sd = 2), 2)
y3 <- round(5 + efB[base$B] * (base$A == "a2") + rnorm(n, sd = 0.5), 2)
d <- data.frame(base, y1 = unname(y1), y2 = unname(y2), y3 = unname(y3))
lines <- c("// Made by anova_pvalue_table_reference.R from R's car::Anova; do not edit by hand.",
           "#pragma once", "", "#include <string>", "#include <vector>", "",
           "namespace corvana::prueba::referencia_tabla_pvalores {", "")
textos <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<std::string> %s = {%s};", name, paste(sprintf("\"%s\"", v), collapse = ", ")))
datos <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, paste(sprintf("%.15g", v), collapse = ", ")))
textos("Sitio", d$Sitio); textos("A", d$A); textos("B", d$B)
datos("Y1", d$y1); datos("Y2", d$y2); datos("Y3", d$y3)
filas <- character()
for (s in c("s1", "s2")) for (y in c("y1", "y2", "y3")) {
  ajuste <- lm(reformulate(c("A", "B", "A:B"), y), data = d[d$Sitio == s, ])
  a <- Anova(ajuste, type = 3)
  p <- a[c("A", "B", "A:B"), "Pr(>F)"]
  cme <- a["Residuals", "Sum Sq"] / a["Residuals", "Df"]
  filas <- c(filas, sprintf("    {\"%s\", \"%s\", {%s}, %s}", s, y,
                            paste(sprintf("%.17g", p), collapse = ", "), sprintf("%.17g", cme)))
}
lines <- c(lines, "", "struct Fila {", "  const char* sitio;", "  const char* variable;",
           "  std::vector<double> p;  // A, B, A*B", "  double cme;", "};",
           "inline const std::vector<Fila> Filas = {", paste(filas, collapse = ",\n"), "};", "",
           "}  // namespace corvana::prueba::referencia_tabla_pvalores")
writeLines(lines, "anova_pvalue_table_reference.h")
