# The adjusted means of lsmeans.r and the comparisons of lmeDGC.r against emmeans, on the
# three fits of mixed_fits.R (an lme, a gls and an lm fit).
suppressPackageStartupMessages(library(emmeans))
emm_options(msg.interaction = FALSE, msg.nesting = FALSE)
source.support("lsmeans.r", "lmeDGC.r")

# Each case: a fit, its data and a term; emmeans' specification names the same term.
cases <- list(
  list(model = oats.lme, data = oats, term = "Variety", spec = ~Variety),
  list(model = orthodont.gls, data = orthodont, term = "Sex", spec = ~Sex),
  list(model = warp.lm, data = warp, term = "wool:tension", spec = ~ wool:tension),
  # A term written B:A for the model's A:B: its means run with tension fastest.
  list(model = warp.lm, data = warp, term = "tension:wool", spec = ~ tension:wool)
)

test_that("the means and their standard errors are emmeans', covariates at their mean", {
  for (case in cases) {
    M <- CalculateMmatrix(case$model, case$data)
    table <- CalculateMatrixofMeansAndStandardErrors(case$model, case$data, case$term, M)
    reference <- summary(emmeans(case$model, case$spec))
    expect_equal(unname(table[, 1]), reference$emmean, tolerance = 1e-8, label = case$term)
    expect_equal(unname(table[, 2]), reference$SE, tolerance = 1e-8, label = case$term)
    expect_identical(rownames(table), RebuildTreatmentNames(case$data, case$term))
  }
  # The treatment names of wool:tension, in the order of emmeans' means.
  reference <- summary(emmeans(warp.lm, ~ wool:tension))
  expect_identical(RebuildTreatmentNames(warp, "wool:tension"),
                   paste0("wool", reference$wool, ":tension", reference$tension))
  expect_identical(RebuildTreatmentNames(warp, "wool:tension")[1:2],
                   c("woolA:tensionL", "woolB:tensionL"))
})

test_that("given covariate values are emmeans' at = values; NA and NULL take the mean", {
  at <- summary(emmeans(oats.lme, ~Variety, at = list(nitro = 0.2)))
  average <- summary(emmeans(oats.lme, ~Variety))
  for (values in list(list(c(nitro = 0.2), at), list(c(nitro = NA), average),
                      list(NULL, average))) {
    M <- CalculateMmatrix(oats.lme, oats, values[[1]])
    table <- CalculateMatrixofMeansAndStandardErrors(oats.lme, oats, "Variety", M)
    expect_equal(unname(table[, 1]), values[[2]]$emmean, tolerance = 1e-8)
    expect_equal(unname(table[, 2]), values[[2]]$SE, tolerance = 1e-8)
  }
  # The mean of the covariate is over the fit's cases: row 3, whose yield is missing, holds
  # a dose that the plain column mean would count.
  M <- CalculateMmatrix(oats.lme, oats)
  expect_equal(unname(M[1, "nitro"]), mean(oats$nitro[-c(3, 10)]))
})

test_that("the means' matrix holds emmeans' estimates, covariances, group sizes and LSDs", {
  for (case in cases[1:3]) {
    M <- CalculateMmatrix(case$model, case$data)
    MDE <- MatrizDeDiferenciasDeMediasEstandarizadas(case$model, case$data, case$term, M, 0.05)
    grid <- emmeans(case$model, case$spec)
    expect_equal(unname(MDE$medias), summary(grid)$emmean, tolerance = 1e-8)
    expect_equal(unname(MDE$covarmedias), unname(vcov(grid)), tolerance = 1e-8)
    expect_identical(names(MDE$medias), rownames(MDE$covarmedias))

    # Group sizes among the fit's cases.
    used <- case$data[validCases(case$model, case$data), ]
    factors <- strsplit(case$term, ":")[[1]]
    sizes <- as.data.frame(table(used[factors]))
    expect_equal(unname(MDE$n), sizes$Freq)

    differences <- summary(pairs(grid, adjust = "none"))
    df <- switch(class(case$model)[1], lme = case$model$fixDF$terms[[case$term]],
                 gls = 108 - 4, lm = df.residual(case$model))
    averages <- MDE$AvgSEMeansDiff_and_AvgDMS
    expect_equal(averages$AvgSEM, sqrt(mean(differences$SE^2)), tolerance = 1e-8)
    expect_equal(averages$AvgDMS, qt(0.975, df) * averages$AvgSEM, tolerance = 1e-10)
  }
})

test_that("lmeLSD is the two-sided t test of a pair of means at the given df", {
  M <- CalculateMmatrix(warp.lm, warp)
  MDE <- MatrizDeDiferenciasDeMediasEstandarizadas(warp.lm, warp, "wool:tension", M, 0.05)
  differences <- summary(pairs(emmeans(warp.lm, ~ wool:tension), adjust = "none"))
  names <- names(MDE$medias)
  k <- 0
  for (i in 1:(length(names) - 1)) for (j in (i + 1):length(names)) {
    k <- k + 1
    for (df in c(48, 7)) {
      expected <- 2 * pt(-abs(differences$estimate[k] / differences$SE[k]), df)
      expect_equal(lmeLSD(names[i], names[j], MDE, df), expected, tolerance = 1e-10)
    }
  }
  expect_error(lmeLSD("woolA:tensionL", "woolC:tensionL", MDE, 48), "lmeLSD")
})

test_that("the DGC groups cut the average-linkage tree of |d|/se, numbered from the top", {
  M <- CalculateMmatrix(warp.lm, warp)
  MDE <- MatrizDeDiferenciasDeMediasEstandarizadas(warp.lm, warp, "wool:tension", M, 0.05)
  differences <- summary(pairs(emmeans(warp.lm, ~ wool:tension), adjust = "none"))
  k <- length(MDE$medias)
  distances <- matrix(0, k, k)
  distances[lower.tri(distances)] <- abs(differences$t.ratio)
  tree <- hclust(as.dist(distances), "average")
  for (q in c(1, 2.5, 4)) {
    clusters <- cutree(tree, h = q)
    expected <- match(clusters, unique(clusters[order(MDE$medias, decreasing = TRUE)]))
    table <- lmeDGC(MDE, q, showplot = FALSE, Title = "wool:tension")
    expect_equal(unname(table[, 3]), expected, label = paste("q =", q))
    expect_equal(unname(table[, 1:2]), unname(cbind(MDE$medias, sqrt(diag(MDE$covarmedias)))))
    expect_identical(rownames(table), names(MDE$medias))
  }

  # With showplot the tree is drawn in the current device; without, nothing is.
  pdf(NULL)
  dev.control("enable")
  lmeDGC(MDE, 2.5, showplot = FALSE, Title = "none")
  expect_length(recordPlot()[[1]], 0)
  lmeDGC(MDE, 2.5, showplot = TRUE, Title = "wool:tension")
  expect_gt(length(recordPlot()[[1]]), 0)
  dev.off()
})

test_that("Test_Contrast tests one contrast and sets of them as emmeans does", {
  M <- CalculateMmatrix(oats.lme, oats)
  grid <- emmeans(oats.lme, ~Variety)
  termDF <- oats.lme$fixDF$terms[["Variety"]]
  one <- c(1, -1, 0)
  reference <- summary(contrast(grid, list(c = one)))
  for (df in c(0, 30)) {
    used <- if (df == 0) termDF else df
    result <- Test_Contrast(oats.lme, oats, "Variety", M, one, df)
    expect_equal(result$contrastvalue, reference$estimate, tolerance = 1e-8)
    expect_equal(result$contrastSE, reference$SE, tolerance = 1e-8)
    expect_equal(result$F, reference$t.ratio^2, tolerance = 1e-8)
    expect_equal(result$p, pf(reference$t.ratio^2, 1, used, lower.tail = FALSE),
                 tolerance = 1e-8)
    expect_equal(c(result$numDF, result$denDF, result$Chi), c(1, used, result$F))
  }
  # The program's missing value stands for a coefficient not given.
  missing <- Test_Contrast(oats.lme, oats, "Variety", M, c(1, -1, -2^100), 0)
  expect_equal(missing$contrastvalue, reference$estimate, tolerance = 1e-8)

  # The Wald F of emmeans' estimates and covariances of a set of contrasts; emmeans' own
  # joint test gives F to three decimals.
  jointF <- function(contrasts) {
    estimates <- summary(contrasts)$estimate
    drop(t(estimates) %*% solve(vcov(contrasts), estimates)) / length(estimates)
  }

  # A matrix, one contrast per column; the third column repeats the sum of the other two.
  W <- cbind(c(1, -1, 0), c(0, 1, -1), c(1, 0, -1))
  contrasts <- contrast(grid, list(a = W[, 1], b = W[, 2]))
  joint <- test(contrasts, joint = TRUE)
  result <- Test_Contrast(oats.lme, oats, "Variety", M, W, 0)
  expect_equal(result$F, jointF(contrasts), tolerance = 1e-8)
  expect_equal(result$F, joint$F.ratio, tolerance = 1e-3)
  expect_equal(result$numDF, joint$df1)
  expect_equal(result$Chi, result$F * 2)
  expect_equal(result$denDF, termDF)
  expect_equal(result$p, pf(result$F, 2, termDF, lower.tail = FALSE))
  expect_length(result$contrastvalue, 3)

  # The same on the lm fit's interaction means, with its residual degrees of freedom.
  Mw <- CalculateMmatrix(warp.lm, warp)
  Lw <- cbind(c(1, -1, 0, 0, 0, 0), c(0, 0, 1, -1, 0, 0))
  contrasts <- contrast(emmeans(warp.lm, ~ wool:tension), list(a = Lw[, 1], b = Lw[, 2]))
  joint <- test(contrasts, joint = TRUE)
  result <- Test_Contrast(warp.lm, warp, "wool:tension", Mw, Lw, 0)
  expect_equal(result$F, jointF(contrasts), tolerance = 1e-8)
  expect_equal(c(result$numDF, result$denDF), c(joint$df1, 48))
})

test_that("a term is found among the model's terms by its factors in any order", {
  terms <- names(oats.lme$fixDF$terms)
  expect_identical(SearchForASubstringInAListOfStrings("nitro:Variety", terms), 4L)
  expect_identical(SearchForASubstringInAListOfStrings("Variety", terms), 2L)
  expect_identical(SearchForASubstringInAListOfStrings("Block", terms), integer(0))
})
