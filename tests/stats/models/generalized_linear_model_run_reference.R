# Writes generalized_linear_model_run_reference.h, what R's glm gives for the fits that the
# generalized-linear-model form's run and its menu road repeat, and the two tables the road
# opens (tests/fixtures/glm_bajo_peso.cdb2 and tests/fixtures/glm_seguros.cdb2).
# - Factors take the first level as reference (contr.treatment), as the form does with
#   "Parametrizar como lo hace R" checked; level texts are short sortable codes.
# - Log-likelihoods are logLik(fit), the full ones (with ln y! of a Poisson fit).
# - Marginal likelihood-ratio statistics are drop1(test = "LRT"); sequential ones
#   anova(test = "Chisq").
# Run from this folder:  Rscript generalized_linear_model_run_reference.R
suppressMessages(library(MASS))
num <- function(v) paste(sprintf("%.17g", v), collapse = ", ")
lines <- c("// Made by generalized_linear_model_run_reference.R from R's glm, drop1 and anova; do not",
           "// edit by hand.", "#pragma once", "", "#include <vector>", "",
           "namespace corvana::prueba::referencia_mlg_corrida {", "")
vec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, num(v)))
val <- function(name, v) lines <<- c(lines, sprintf("inline constexpr double %s = %s;", name, sprintf("%.17g", v)))
ctl <- glm.control(epsilon = 1e-14, maxit = 100)
ajuste <- function(prefijo, fit) {
  vec(paste0(prefijo, "Beta"), coef(fit))
  vec(paste0(prefijo, "EE"), sqrt(diag(vcov(fit))))
  val(paste0(prefijo, "Deviance"), deviance(fit))
  val(paste0(prefijo, "LogLike"), as.numeric(logLik(fit)))
}
# The constant's row of the coefficient table: estimate, standard error, the Wald limits with
# 1.96 as the tables print them, the Wald chi-square and its p-value.
constante <- function(prefijo, fit) {
  b <- unname(coef(fit)[1]); e <- sqrt(vcov(fit)[1, 1])
  vec(paste0(prefijo, "Constante"), c(b, e, b - 1.96 * e, b + 1.96 * e, (b / e)^2,
                                      summary(fit)$coefficients[1, 4]))
}

# A CDB2 table of the given columns (type 1 real, 3 category), every row active.
cdb2 <- function(archivo, columnas) {
  n <- length(columnas[[1]])
  cab <- c("Version=4", "DecimalSeparator=(.)", "DateSeparator=(/)", "ShortDateFormat=dd/mm/yyyy",
           "LongDateFormat=dddd, d' de 'mmmm' de 'yyyy", sprintf("Cols=%d", length(columnas)),
           sprintf("Rows=%d", n), "Font.Name=Arial", "Font.Size=13", "DefaultRowHeight=24",
           "ClientWidth=0", "ClientHeight=0", "Grid.left=0", "Grid.top=0", "font.style.fsbold=0",
           "font.style.fsItalic=0", "font.style.fsUnderline=0", "font.style.fsStrikeOut=0",
           "Barra.Herramientas.visible=1", "DataDescription_top=0", "DataDescription_left=0",
           "DataDescription_width=0", "DataDescription_height=0", "{columns data}")
  for (nombre in names(columnas)) {
    categoria <- is.character(columnas[[nombre]])
    cab <- c(cab, paste0("Col.name=", nombre), "Col.description=",
             sprintf("Col.data.type=%d", if (categoria) 3 else 1),
             sprintf("Col.decimals=%d", if (categoria) 0 else 2), "Col.alignment=0", "Col.width=70",
             "Col.formula=", "Col.color=16777215", "Col.visible=1", "Col.protegida=0",
             "Col.casesensitive=1", "Col.grouplabels=", "{end of column}")
  }
  cab <- c(cab, "{row data}", "{end row data}", "{block data}", rep("1", n))
  for (nombre in names(columnas)) cab <- c(cab, as.character(columnas[[nombre]]))
  con <- file(archivo, "wb")
  writeLines(cab, con, sep = "\r\n")
  close(con)
}

# birthwt: a "si"/"no" response, a factor and a covariate.
b <- birthwt
bajo <- ifelse(b$low == 1, "si", "no"); raza <- c("A", "B", "C")[b$race]
cdb2("../../fixtures/glm_bajo_peso.cdb2", list(bajo = bajo, raza = raza, peso = b$lwt))
d <- data.frame(y = b$low, raza = factor(raza), peso = b$lwt)
logit <- glm(y ~ raza + peso, binomial, d, control = ctl)
ajuste("Bajo", logit)
vec("BajoMarginal", drop1(logit, test = "LRT")$LRT[-1])
vec("BajoMarginalP", drop1(logit, test = "LRT")$"Pr(>Chi)"[-1])
vec("BajoWaldP", summary(logit)$coefficients[, 4])
vec("BajoSecuencial", anova(logit, test = "Chisq")$Deviance[-1])
vec("BajoCov", as.vector(vcov(logit)))
probit <- glm(y ~ raza + peso, binomial(link = "probit"), d, control = ctl)
ajuste("BajoProbit", probit)
# The same response as numbers: success above 120 pounds, and below.
encima <- glm(as.integer(b$lwt > 120) ~ raza, binomial, d, control = ctl)
ajuste("PesoEncima", encima)

# Insurance: claims with the holders as offset.
s <- Insurance
distrito <- paste0("D", as.integer(s$District)); grupo <- paste0("G", as.integer(s$Group))
edad <- paste0("E", as.integer(s$Age))
cdb2("../../fixtures/glm_seguros.cdb2",
     list(Distrito = distrito, Grupo = grupo, Edad = edad, Titulares = s$Holders, Reclamos = s$Claims))
ds <- data.frame(Distrito = factor(distrito), Grupo = factor(grupo), Edad = factor(edad))
ins <- glm(s$Claims ~ Distrito + Grupo + Edad + offset(log(s$Holders)), poisson, ds, control = ctl)
ajuste("Seguros", ins)
vec("SegurosMarginal", drop1(ins, test = "LRT")$LRT[-1])
vec("SegurosPredicho", fitted(ins))

# InsectSprays without a constant: one log mean per spray.
is0 <- glm(count ~ 0 + spray, poisson, InsectSprays, control = ctl)
ajuste("IsSinConstante", is0)

# InsectSprays and warpbreaks with a constant (R's parametrization; warpbreaks' tension with
# its levels sorted as texts, H first, as the program sorts them), fitted without an offset
# variable.
is1 <- glm(count ~ spray, poisson, InsectSprays, control = ctl)
ajuste("IsConConstante", is1); constante("IsConConstante", is1)
w <- warpbreaks
w$tension <- factor(as.character(w$tension))
wb1 <- glm(breaks ~ wool + tension, poisson, w, control = ctl)
ajuste("WbAditivo", wb1); constante("WbAditivo", wb1)
# The interaction model from R's own start converges in a few steps (glm's default control);
# the estimates are those of the fit run to the tight control.
wb2 <- glm(breaks ~ wool * tension, poisson, w)
ajuste("WbInteraccion", glm(breaks ~ wool * tension, poisson, w, control = ctl))
val("WbInteraccionPasosDeR", wb2$iter)

# mtcars: the transmission (am, 0 or 1) on the weight, and on the weight and horsepower, by
# the logit and the probit links; marginal statistics are drop1(test = "Chisq"), sequential
# ones anova(test = "Chisq").
vec("MtAm", mtcars$am); vec("MtWt", mtcars$wt); vec("MtHp", mtcars$hp)
prueba_rv <- function(prefijo, fit) {
  d <- drop1(fit, test = "Chisq"); a <- anova(fit, test = "Chisq")
  vec(paste0(prefijo, "Marginal"), d$LRT[-1]); vec(paste0(prefijo, "MarginalP"), d$"Pr(>Chi)"[-1])
  vec(paste0(prefijo, "Secuencial"), a$Deviance[-1])
  vec(paste0(prefijo, "SecuencialP"), a$"Pr(>Chi)"[-1])
}
mt1 <- glm(am ~ wt, binomial, mtcars, control = ctl)
ajuste("MtPeso", mt1); prueba_rv("MtPeso", mt1)
mt2 <- glm(am ~ wt + hp, binomial, mtcars, control = ctl)
ajuste("MtPesoPotencia", mt2); prueba_rv("MtPesoPotencia", mt2)
mt3 <- suppressWarnings(glm(am ~ wt + hp, binomial(link = "probit"), mtcars, control = ctl))
ajuste("MtProbit", mt3); suppressWarnings(prueba_rv("MtProbit", mt3))

lines <- c(lines, "", "}  // namespace corvana::prueba::referencia_mlg_corrida")
writeLines(lines, "generalized_linear_model_run_reference.h")
