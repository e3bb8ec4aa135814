# What lsmeans.r, type3anova.r and BackwardElimination.r answer about a fit, against nlme,
# car and R's own fits; the objects the scripts leave in the session; the graphics stand-ins.
suppressPackageStartupMessages(library(car))
source.support("lsmeans.r", "type3anova.r", "lmeDGC.r", "BackwardElimination.r",
               "graphics_window.r")

test_that("contrastLC's tests are nlme's for lme and gls and car's for lm", {
  oats.ml <- update(oats.lme, method = "ML")
  # Each case: a fit and combinations of its coefficients of one denominator df.
  cases <- list(
    list(oats.lme, c(0, 1, -1, 0, 0, 0)),
    list(oats.lme, rbind(c(0, 1, 0, 0, 0, 0), c(0, 0, 1, 0, 0, 0))),
    list(oats.lme, rbind(c(0, 0, 0, 0, 1, 0), c(0, 0, 0, 0, 0, 1), c(0, 0, 0, 0, 1, 1))),
    list(oats.ml, rbind(c(0, 0, 0, 1, 0, 0), c(0, 0, 0, 0, 1, -1))),
    list(orthodont.gls, c(0, 0, 1, 0)),
    list(orthodont.gls, rbind(c(0, 0, 1, 0), c(0, 0, 0, 1))),
    list(warp.lm, c(0, 1, 0, 0, 0, 0)),
    list(warp.lm, rbind(c(0, 0, 0, 0, 1, 0), c(0, 0, 0, 0, 0, 1)))
  )
  for (case in cases) {
    model <- case[[1]]
    L <- if (is.matrix(case[[2]])) case[[2]] else matrix(case[[2]], nrow = 1)
    result <- contrastLC(model, case[[2]])
    if (inherits(model, "lm")) {
      reference <- linearHypothesis(model, L)[2, ]
      expected <- c(reference[["F"]], reference[["Df"]], reference[["Pr(>F)"]])
    } else {
      reference <- anova(model, L = L)
      expected <- c(reference[["F-value"]], reference[["numDF"]], reference[["p-value"]])
    }
    expect_equal(c(result$Fobs, result$numDF, result$p), expected, tolerance = 1e-8)
    b <- TheModelCoefficients(model)
    V <- vcov(model)
    expect_equal(result$cl, drop(L %*% b), tolerance = 1e-10)
    expect_equal(result$EE, sqrt(diag(L %*% V %*% t(L))), tolerance = 1e-10)
  }
  # Coefficients of different denominator df, which nlme refuses: the smallest is used.
  mixed <- c(0, 1, 0, 1, 0, 0)
  expect_error(anova(oats.lme, L = mixed))
  result <- contrastLC(oats.lme, mixed)
  expect_equal(result$denDF, 10)
  b <- fixef(oats.lme)
  expect_equal(result$Fobs, sum(mixed * b)^2 / drop(mixed %*% vcov(oats.lme) %*% mixed))
  expect_error(contrastLC(oats.lme, c(0, 1)), "contrastLC")
})

test_that("checklinearindependence tells whether the columns have full rank", {
  cases <- list(
    list(cbind(c(1, 0, 0), c(0, 1, 0)), TRUE),
    list(cbind(c(1, 0, 0), c(2, 0, 0)), FALSE),
    list(cbind(c(1, 1, 0), c(0, 1, 1), c(1, 2, 1)), FALSE),
    list(matrix(c(0, 1, -1), ncol = 1), TRUE),
    list(cbind(c(1, 0), c(0, 1), c(1, 1)), FALSE)
  )
  for (case in cases) expect_identical(checklinearindependence(case[[1]]), case[[2]])
})

test_that("type3anova tests each term of the fit refitted with sum-to-zero contrasts", {
  old <- options(contrasts = c("contr.sum", "contr.poly"))
  on.exit(options(old))
  sums <- list(lme = update(oats.lme), gls = update(orthodont.gls), lm = update(warp.lm))
  options(old)
  expect_equal(type3anova(oats.lme, oats), as.data.frame(anova(sums$lme, type = "marginal")),
               tolerance = 1e-8)
  expect_equal(type3anova(orthodont.gls, orthodont),
               as.data.frame(anova(sums$gls, type = "marginal")), tolerance = 1e-8)
  expected <- as.data.frame(Anova(sums$lm, type = 3))
  attr(expected, "heading") <- NULL
  expect_equal(type3anova(warp.lm, warp), expected, tolerance = 1e-8)
  # The last column holds the p-values under a name the table printer knows.
  for (table in list(type3anova(oats.lme, oats), type3anova(warp.lm, warp))) {
    expect_true(tail(colnames(table), 1) %in% c("p-value", "Pr(>F)"))
  }
  # The fit and its data are left as they were.
  expect_identical(class(oats$Variety), "factor")
  expect_null(attr(oats$Variety, "contrasts"))
})

test_that("the fit's cases, fit measures, coefficients and prediction variances", {
  everything <- which(complete.cases(oats[, c("yield", "Variety", "nitro", "Block")]))
  expect_identical(validCases(oats.lme, oats), everything)
  expect_false(any(c(3L, 10L) %in% everything))
  # Rows of the data frame, as the dialogs pass the fit's own rows.
  expect_identical(validCases(oats.lme, oats[everything, ]), seq_along(everything))
  # A prediction needs no response: row 3 is in, row 10 (no dose) is not.
  expect_identical(validCasesforPrediction(oats.lme, oats), setdiff(seq_len(nrow(oats)), 10L))
  expect_identical(validCases(orthodont.gls, orthodont), seq_len(nrow(orthodont)))
  expect_identical(validCasesforPrediction(warp.lm, warp), seq_len(nrow(warp)))

  # R squared of the fixed part and of the innermost level, over the fit's cases.
  y <- oats$yield[everything]
  levels <- fitted(oats.lme, level = 0:2)
  share <- function(fitted) 1 - sum((y - fitted)^2) / sum((y - mean(y))^2)
  expect_equal(RSquare(oats.lme), c(R2_0 = share(levels[, 1]), R2_1 = share(levels[, 3])),
               tolerance = 1e-10)
  expect_equal(RSquare(warp.lm), c(R2_0 = summary(warp.lm)$r.squared))
  g <- orthodont$distance
  expect_equal(RSquare(orthodont.gls),
               c(R2_0 = 1 - sum(residuals(orthodont.gls)^2) / sum((g - mean(g))^2)))

  # An aliased coefficient is left out, of the coefficients and of their covariances.
  cars <- transform(mtcars, wt2 = 2 * wt)
  aliased <- lm(mpg ~ wt + wt2 + hp, data = cars)
  expect_named(TheModelCoefficients(aliased), c("(Intercept)", "wt", "hp"))
  expect_identical(rownames(TheModelCoefficientsCovar(aliased)), c("(Intercept)", "wt", "hp"))
  for (model in list(oats.lme, orthodont.gls, warp.lm)) {
    expect_equal(TheModelCoefficientsCovar(model), vcov(model))
  }
  expect_identical(c(TheModelResidualDF(oats.lme), TheModelResidualDF(orthodont.gls),
                     TheModelResidualDF(warp.lm)), c(49, 104, 48))

  # Variances of the fitted values of the fixed part: X V X' at the fit's rows.
  expect_equal(varianceAdjustedValues(warp.lm, warp),
               unname(predict(warp.lm, se.fit = TRUE)$se.fit^2), tolerance = 1e-10)
  rows <- oats[everything, ]
  X <- model.matrix(~ Variety * nitro, rows)
  expect_equal(unname(varianceAdjustedValues(oats.lme, rows)),
               unname(diag(X %*% vcov(oats.lme) %*% t(X))), tolerance = 1e-10)
  X <- model.matrix(~ age * Sex, orthodont)
  expect_equal(unname(varianceAdjustedValues(orthodont.gls, orthodont)),
               unname(diag(X %*% vcov(orthodont.gls) %*% t(X))), tolerance = 1e-10)

  expect_identical(TheModelTerms(oats.lme), c("Variety", "nitro", "Variety:nitro"))
  expect_identical(TheModelTerms(warp.lm), c("wool", "tension", "wool:tension"))
  expect_identical(ValidFactorsAndCovariables(oats.lme, oats)[1], "yield")
  expect_setequal(ValidFactorsAndCovariables(oats.lme, oats),
                  c("yield", "Variety", "nitro", "Block"))
  expect_identical(ValidFactorsAndCovariables(orthodont.gls, orthodont)[1], "distance")
})

test_that("a nonlinear mixed fit of lme4 gives its cases and coefficients", {
  orange <- as.data.frame(Orange)
  orange$circumference[5] <- NA
  fit <- lme4::nlmer(circumference ~ SSlogis(age, Asym, xmid, scal) ~ Asym | Tree,
                     data = orange, start = c(Asym = 200, xmid = 725, scal = 350),
                     na.action = na.omit)
  expect_identical(nlme.validCasesforPrediction(fit, orange), setdiff(seq_len(35), 5L))
  expect_equal(TheModelCoefficients(fit), lme4::fixef(fit))
})

test_that("backward elimination drops, in order, the terms the rule drops by hand", {
  # By hand: the largest p-value of the t tests of single-coefficient terms, while above 0.05.
  byHand <- character(0)
  model <- lm(mpg ~ wt + hp + qsec + drat, data = mtcars)
  repeat {
    p <- summary(model)$coefficients[-1, 4]
    if (!length(p) || max(p) <= 0.05) break
    worst <- names(which.max(p))
    byHand <- c(byHand, worst)
    model <- update(model, as.formula(paste(". ~ . -", worst)))
  }
  for (start in list(lm(mpg ~ wt + hp + qsec + drat, data = mtcars),
                     gls(mpg ~ wt + hp + qsec + drat, data = mtcars))) {
    reduced <- BackwardElimination(start)
    expect_identical(attr(reduced, "droppedTerms"), byHand)
    expect_identical(TheModelTerms(reduced), attr(terms(model), "term.labels"))
    expect_identical(class(reduced), class(start))
  }
  # A term inside an interaction stays while the interaction does.
  reduced <- BackwardElimination(lm(mpg ~ wt * hp + drat + qsec, data = mtcars))
  expect_true(all(c("wt", "hp", "wt:hp") %in% TheModelTerms(reduced)))
  expect_identical(attr(reduced, "droppedTerms")[1], "drat")
  # An lme fit keeps its random part.
  reduced <- BackwardElimination(oats.lme)
  expect_s3_class(reduced, "lme")
  expect_identical(TheModelTerms(reduced), "nitro")
  expect_identical(attr(reduced, "droppedTerms"), c("Variety:nitro", "Variety"))
})

test_that("calls the scripts cannot answer stop with an error naming the function", {
  M <- CalculateMmatrix(oats.lme, oats)
  glm.fit <- glm(breaks ~ wool, data = warp, family = poisson)
  calls <- list(
    TheModelCoefficients = quote(TheModelCoefficients("a text")),
    RSquare = quote(RSquare(glm.fit)),
    type3anova = quote(type3anova(glm.fit, warp)),
    validCases = quote(validCases(oats.lme, oats[1:20, ])),
    CalculateMatrixofMeansAndStandardErrors =
      quote(CalculateMatrixofMeansAndStandardErrors(oats.lme, oats, "nitro", M)),
    Test_Contrast = quote(Test_Contrast(oats.lme, oats, "Variety", M, c(1, -1), 0)),
    Test_Contrast = quote(Test_Contrast(warp.lm, warp, "wool", M, c(1, -1), 0)),
    RebuildTreatmentNames = quote(RebuildTreatmentNames(warp, "wool:Block")),
    lmeDGC = quote(lmeDGC(list(), 2)),
    BackwardElimination = quote(BackwardElimination(glm.fit))
  )
  for (name in names(calls)) expect_error(eval(calls[[name]]), name, fixed = TRUE)
})

test_that("the scripts and the callers' clean-up leave the session's objects as they were", {
  before <- ls(globalenv(), all.names = TRUE)
  source.support("lsmeans.r", "type3anova.r", "lmeDGC.r")
  removed <- c(
    # RemoverObjetosDeLaLibreriaLSMeans
    "._.matrizM._.", "tabla", "mi.pvalue", "._.gradosdelibertaddelerror._.",
    "CalculateMmatrix", "MeansComparison", "CalculateMatrixofMeansAndStandardErrors",
    "RebuildTreatmentNames", "MeanAndVariance", "RebuildFactorLevels",
    "SearchForASubstringInAStringWithSeparators",
    "SearchForASubstringInAListOfStringsWithSeparators", "SearchForASubstringInAListOfStrings",
    "Test_Contrast", "contrastLC", "indicesComp", "validCases",
    "Linear.combination.to.estimate.a.mean", "i", "j", "RSquare", "UpdateFormula",
    "checklinearindependence", "FindGreatestDFForAGivenListOfMeansForA_lme_model",
    "dfMixedModelTypeIAnova", "ReduceModel", "AvgSEMeansDiff_and_AvgDMS",
    "TheModelCoefficients", "TheModelCoefficientsCovar", "TheModelTerms", "lmeLSD",
    # the printer of a fitted model
    "N", "s", "tabla", "tablaAnovaIII", "TitulotablaAnovaIII", "re", "ri", "sa", "nr", "r", "p",
    "mdf", "m", "b", "rr", "sigmadelmodelo", "pFWER", "pAjustados",
    # the means comparisons
    "MDE", "lmeDGC", "MatrizDeDiferenciasDeMediasEstandarizadas", "mis.pvalues", "myASEMD")
  for (name in removed) suppressWarnings(rm(list = name, envir = globalenv()))
  expect_identical(ls(globalenv(), all.names = TRUE), before)
  # Nor do they change the packages and environments on the search path past the first time.
  path <- search()
  source.support("lsmeans.r", "type3anova.r", "lmeDGC.r", "BackwardElimination.r",
                 "graphics_window.r")
  expect_identical(search(), path)
})

test_that("windows() and bringToTop() run without a display and stay off the object lists", {
  display <- Sys.getenv("DISPLAY", unset = NA)
  Sys.unsetenv("DISPLAY")
  on.exit(if (!is.na(display)) Sys.setenv(DISPLAY = display))
  devices <- dev.list()
  windows(width = 4, height = 4, xpos = 30, pointsize = 10)
  expect_identical(names(dev.cur()), "pdf")
  expect_length(dev.list(), length(devices) + 1)
  expect_null(bringToTop(stay = T))
  plot(1:3)
  dev.off()
  expect_false(any(c("windows", "bringToTop") %in% ls(globalenv(), all.names = TRUE)))
  expect_true(all(c("windows", "bringToTop") %in% ls("RCorvana:graphics")))
})
