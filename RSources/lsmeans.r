# What the model dialogs ask of a fitted linear model: an nlme lme or gls fit, or an lm fit.
# Coefficients and their covariances, the cases the fit used, fit measures, adjusted means of
# the level combinations of a term and contrasts among them, and Wald tests of linear
# combinations of the coefficients.
#
# Everything is defined in the environment "RCorvana:mixed" on the search path, never in the
# global environment: the session's object lists do not show the support functions, a user's
# object of the same name does not change what they compute, and the callers' clean-up
# (rm() of the support objects' names) leaves nothing behind. The other support scripts
# (type3anova.r, lmeDGC.r, BackwardElimination.r) add to the same environment and use the
# helpers defined here, so this script is sourced first.
#
# Conventions: "model" is a fitted model, "data" its data frame (or rows of it, with their row
# names), "term" a fixed term with ":" between its factors (B:A names the term A:B too). A
# level name is the factor's name followed by its level; the level names of a combination are
# joined by ":". Means give every level combination of the other factors the same weight and
# hold the covariates at their mean over the fit's cases unless values are given; the
# combinations of a term run with its first factor fastest.
local({
  support <- if ("RCorvana:mixed" %in% search()) {
    as.environment("RCorvana:mixed")
  } else {
    attach(NULL, name = "RCorvana:mixed", warn.conflicts = FALSE)
  }
  evalq({
    # The kind of fit ("lme", "gls" or "lm"); any other object stops the caller with its name.
    .mixedKind <- function(model, caller) {
      kind <- if (inherits(model, "lme")) {
        "lme"
      } else if (inherits(model, "gls")) {
        "gls"
      } else if (identical(class(model), "lm")) {
        "lm"
      } else {
        NA_character_
      }
      if (is.na(kind)) {
        stop(sprintf("%s: the object is not a fitted lme, gls or lm model (class %s)", caller,
                     paste(class(model), collapse = "/")), call. = FALSE)
      }
      kind
    }

    .mixedTermFactors <- function(term) trimws(strsplit(term, ":", fixed = TRUE)[[1]])

    # Level names of every combination of the factors' levels, the first factor fastest.
    .mixedLevelNames <- function(combinations) {
      pieces <- Map(function(factor, levels) paste0(factor, levels), names(combinations),
                    lapply(combinations, as.character))
      do.call(paste, c(unname(pieces), sep = ":"))
    }

    # One key per row of the factor columns, to match combinations by their levels.
    .mixedKeys <- function(frame) {
      do.call(paste, c(lapply(unname(frame), as.character), sep = "\r"))
    }

    # Row names of the data rows the fit used. An lme fit keeps them on its residual matrix;
    # the others name their residuals by them (with NA for rows an na.exclude fit left out).
    .mixedFitRowNames <- function(model) {
      r <- if (inherits(model, "lme")) as.matrix(model$residuals) else
        as.matrix(stats::residuals(model))
      rownames(r)[!is.na(r[, 1])]
    }

    # The variables of the fixed part, the response left out.
    .mixedFixedVariables <- function(model) {
      all.vars(stats::delete.response(stats::terms(model)))
    }

    # Every variable the fit reads from its data: response, fixed part, random part and
    # grouping, correlation structure and variance function.
    .mixedModelVariables <- function(model) {
      vars <- all.vars(stats::formula(stats::terms(model)))
      structures <- model$modelStruct
      for (part in c("reStruct", "corStruct", "varStruct")) {
        s <- structures[[part]]
        if (is.null(s)) next
        formulas <- stats::formula(s)
        if (!is.list(formulas)) formulas <- list(formulas)
        vars <- c(vars, unlist(lapply(formulas, all.vars)))
      }
      if (inherits(model, "lme")) vars <- c(vars, all.vars(nlme::getGroupsFormula(model)))
      unique(vars)
    }

    # Levels of the fit's factors of the fixed part, as the fit coded them.
    .mixedFitLevels <- function(model, kind) {
      if (kind == "lm") return(model$xlevels)
      lapply(Filter(is.matrix, model$contrasts), rownames)
    }

    # The fixed-part design matrix of new rows, coded as the fit coded its own, with the
    # columns of the coefficients the fit estimated.
    .mixedFixedX <- function(model, newdata, caller) {
      kind <- .mixedKind(model, caller)
      tt <- stats::delete.response(stats::terms(model))
      frame <- stats::model.frame(tt, newdata, na.action = stats::na.pass,
                                  xlev = .mixedFitLevels(model, kind))
      X <- stats::model.matrix(tt, frame, contrasts.arg = model$contrasts)
      b <- TheModelCoefficients(model)
      if (!all(names(b) %in% colnames(X))) {
        stop(caller, ": the new rows do not give the model's coefficients", call. = FALSE)
      }
      X[, names(b), drop = FALSE]
    }

    # Error degrees of freedom of a term: nlme's for the term of an lme fit (the largest when
    # the fit has no such term), N - p for gls, the residual ones for lm.
    .mixedTermDF <- function(model, term, caller) {
      kind <- .mixedKind(model, caller)
      if (kind == "lme") {
        df <- model$fixDF$terms
        found <- SearchForASubstringInAListOfStrings(term, names(df))
        return(if (length(found)) unname(df[found[1]]) else max(df))
      }
      TheModelResidualDF(model)
    }

    # Wald F statistic of the rows of L (linear combinations of b with covariance V): the
    # rows are reduced to an independent set, whose number is the numerator's degrees of
    # freedom.
    .mixedWald <- function(L, b, V, caller) {
      decomposition <- qr(t(L))
      rank <- decomposition$rank
      if (rank == 0) stop(caller, ": every coefficient is zero", call. = FALSE)
      Li <- L[decomposition$pivot[seq_len(rank)], , drop = FALSE]
      estimate <- Li %*% b
      statistic <- drop(t(estimate) %*% solve(Li %*% V %*% t(Li), estimate)) / rank
      list(F = statistic, numDF = rank)
    }

    # The marginal (Wald) test of every fixed term, intercept included, as anova(type =
    # "marginal") gives it for lme and gls fits; for lm the same F tests, with the residual
    # degrees of freedom.
    .mixedMarginalTests <- function(model, caller) {
      kind <- .mixedKind(model, caller)
      if (kind != "lm") return(as.data.frame(stats::anova(model, type = "marginal")))
      b <- stats::coef(model)
      estimated <- !is.na(b)
      assign <- model$assign[estimated]
      b <- b[estimated]
      V <- stats::vcov(model, complete = FALSE)
      labels <- c("(Intercept)", attr(stats::terms(model), "term.labels"))
      groups <- sort(unique(assign))
      tests <- lapply(groups, function(g) {
        columns <- which(assign == g)
        L <- diag(length(b))[columns, , drop = FALSE]
        .mixedWald(L, b, V, caller)
      })
      numDF <- vapply(tests, `[[`, numeric(1), "numDF")
      statistic <- vapply(tests, `[[`, numeric(1), "F")
      denDF <- model$df.residual
      data.frame(numDF = numDF, denDF = denDF, `F-value` = statistic,
                 `p-value` = stats::pf(statistic, numDF, denDF, lower.tail = FALSE),
                 row.names = labels[groups + 1], check.names = FALSE)
    }

    # The term's means, their covariance matrix and the rows that make them of M.
    .mixedTermMeans <- function(model, term, M, caller) {
      b <- TheModelCoefficients(model)
      grid <- attr(M, "grid")
      if (is.null(grid) || !identical(colnames(M), names(b))) {
        stop(caller, ": M is not the matrix CalculateMmatrix made for this model",
             call. = FALSE)
      }
      factors <- .mixedTermFactors(term)
      if (!length(factors) || !all(factors %in% names(grid))) {
        stop(sprintf("%s: the term %s is not made of factors of the model", caller, term),
             call. = FALSE)
      }
      combinations <- expand.grid(lapply(grid[factors], levels), KEEP.OUT.ATTRS = FALSE,
                                  stringsAsFactors = FALSE)
      weights <- outer(.mixedKeys(combinations), .mixedKeys(grid[factors]), "==")
      weights <- weights / rowSums(weights)
      L <- weights %*% M
      dimnames(L) <- list(.mixedLevelNames(combinations), names(b))
      V <- TheModelCoefficientsCovar(model)
      list(L = L, combinations = combinations, factors = factors, means = drop(L %*% b),
           cov = L %*% V %*% t(L))
    }

    TheModelCoefficients <- function(model) {
      if (inherits(model, "merMod")) return(lme4::fixef(model))
      kind <- .mixedKind(model, "TheModelCoefficients")
      if (kind == "lme") return(nlme::fixef(model))
      b <- stats::coef(model)
      b[!is.na(b)]
    }

    TheModelCoefficientsCovar <- function(model) {
      if (inherits(model, "merMod")) return(as.matrix(stats::vcov(model)))
      kind <- .mixedKind(model, "TheModelCoefficientsCovar")
      if (kind == "lm") stats::vcov(model, complete = FALSE) else stats::vcov(model)
    }

    TheModelTerms <- function(model) {
      .mixedKind(model, "TheModelTerms")
      attr(stats::terms(model), "term.labels")
    }

    # Residual degrees of freedom: the largest of nlme's for an lme fit, N - p for gls.
    TheModelResidualDF <- function(model) {
      switch(.mixedKind(model, "TheModelResidualDF"),
             lme = max(model$fixDF$X),
             gls = model$dims$N - model$dims$p,
             lm = model$df.residual)
    }

    # Fit measures appended to the printer's table: R2_0 with the fixed part's fitted values
    # and, for lme, R2_1 with those of the innermost level; for lm R's R squared.
    RSquare <- function(model) {
      kind <- .mixedKind(model, "RSquare")
      if (kind == "lm") return(c(R2_0 = summary(model)$r.squared))
      share <- function(fitted) {
        y <- stats::fitted(model) + stats::residuals(model)
        1 - sum((y - fitted)^2) / sum((y - mean(y))^2)
      }
      if (kind == "gls") return(c(R2_0 = share(stats::fitted(model))))
      c(R2_0 = share(stats::fitted(model, level = 0)), R2_1 = share(stats::fitted(model)))
    }

    # 1-based numbers of the rows of data that the fit used.
    validCases <- function(model, data) {
      rows <- match(.mixedFitRowNames(model), rownames(data))
      if (anyNA(rows)) {
        stop("validCases: the data frame does not hold every row the model was fitted on",
             call. = FALSE)
      }
      sort(rows)
    }

    # The same for a nonlinear mixed fit of lme4 (nlmerMod), which names its residuals by the
    # rows of its data as well.
    nlme.validCasesforPrediction <- validCases

    # Rows of data for which predictions can be made: the fixed part's variables and, for
    # lme, the grouping factors are known (the response may be missing).
    validCasesforPrediction <- function(model, data) {
      kind <- .mixedKind(model, "validCasesforPrediction")
      vars <- .mixedFixedVariables(model)
      if (kind == "lme") vars <- c(vars, all.vars(nlme::getGroupsFormula(model)))
      vars <- unique(vars)
      if (!all(vars %in% colnames(data))) {
        stop("validCasesforPrediction: the data frame lacks variables of the model: ",
             paste(setdiff(vars, colnames(data)), collapse = ", "), call. = FALSE)
      }
      if (!length(vars)) return(seq_len(nrow(data)))
      which(stats::complete.cases(data[, vars, drop = FALSE]))
    }

    # The response first, then the model's other variables that are columns of data.
    ValidFactorsAndCovariables <- function(model, data) {
      .mixedKind(model, "ValidFactorsAndCovariables")
      response <- all.vars(stats::formula(stats::terms(model))[[2]])[1]
      unique(c(response, intersect(.mixedModelVariables(model), colnames(data))))
    }

    # Variances of the fitted values of the fixed part at new rows: X V X' for lme and gls,
    # predict's standard errors squared for lm.
    varianceAdjustedValues <- function(model, newdata) {
      kind <- .mixedKind(model, "varianceAdjustedValues")
      if (kind == "lm") {
        return(unname(stats::predict(model, newdata, se.fit = TRUE)$se.fit^2))
      }
      X <- .mixedFixedX(model, newdata, "varianceAdjustedValues")
      rowSums((X %*% TheModelCoefficientsCovar(model)) * X)
    }

    # Positions of the strings naming the term: the same factors, in any order.
    SearchForASubstringInAListOfStrings <- function(term, strings) {
      wanted <- sort(.mixedTermFactors(term))
      same <- vapply(as.character(strings),
                     function(s) identical(sort(.mixedTermFactors(s)), wanted), logical(1))
      unname(which(same))
    }

    # One row per level combination of all the factors of the fixed part, one column per
    # coefficient: the fixed part's design at the combination with the covariates at the
    # given values (a named vector; NA, NULL or a missing name: the covariate's mean over the
    # fit's cases). The combinations travel with the matrix (attribute "grid").
    CalculateMmatrix <- function(model, data, covariates = NULL) {
      kind <- .mixedKind(model, "CalculateMmatrix")
      levels <- .mixedFitLevels(model, kind)
      vars <- .mixedFixedVariables(model)
      factors <- intersect(vars, names(levels))
      numeric <- setdiff(vars, factors)
      grid <- if (length(factors)) {
        expand.grid(lapply(levels[factors], function(l) factor(l, levels = l)),
                    KEEP.OUT.ATTRS = FALSE)
      } else {
        data.frame(row.names = 1L)
      }
      if (length(numeric)) {
        if (!all(numeric %in% colnames(data))) {
          stop("CalculateMmatrix: the data frame lacks covariates of the model: ",
               paste(setdiff(numeric, colnames(data)), collapse = ", "), call. = FALSE)
        }
        cases <- data[validCases(model, data), numeric, drop = FALSE]
        for (v in numeric) {
          given <- if (v %in% names(covariates)) suppressWarnings(as.numeric(covariates[[v]]))
          grid[[v]] <- if (length(given) == 1 && !is.na(given)) given else mean(cases[[v]])
        }
      }
      M <- .mixedFixedX(model, grid, "CalculateMmatrix")
      rownames(M) <- if (length(factors)) .mixedLevelNames(grid[factors]) else "1"
      attr(M, "grid") <- grid[factors]
      M
    }

    # Means of the term's level combinations and their standard errors, one row each.
    CalculateMatrixofMeansAndStandardErrors <- function(model, data, term, M) {
      means <- .mixedTermMeans(model, term, M, "CalculateMatrixofMeansAndStandardErrors")
      cbind(mean = means$means, SE = sqrt(diag(means$cov)))
    }

    # The term's treatment names from the levels of data, in the order of its means.
    RebuildTreatmentNames <- function(data, term) {
      factors <- .mixedTermFactors(term)
      if (!length(factors) || !all(factors %in% colnames(data))) {
        stop(sprintf("RebuildTreatmentNames: the data frame has no factors %s", term),
             call. = FALSE)
      }
      levels <- lapply(data[factors], function(x) levels(as.factor(x)))
      .mixedLevelNames(expand.grid(levels, KEEP.OUT.ATTRS = FALSE, stringsAsFactors = FALSE))
    }

    # Wald test of contrasts of the term's means: L holds one coefficient per mean (a vector,
    # or a matrix with one contrast per column; NA and the program's missing value count as
    # 0). df is the error degrees of freedom to use; 0 takes the term's.
    Test_Contrast <- function(model, data, term, M, L, df = 0) {
      means <- .mixedTermMeans(model, term, M, "Test_Contrast")
      C <- as.matrix(L)
      if (nrow(C) != length(means$means)) {
        stop(sprintf("Test_Contrast: %d coefficients for the %d means of %s", nrow(C),
                     length(means$means), term), call. = FALSE)
      }
      C[is.na(C) | abs(C + 2^100) <= 2^60] <- 0
      estimate <- drop(t(C) %*% means$means)
      covariance <- t(C) %*% means$cov %*% C
      test <- .mixedWald(t(C), means$means, means$cov, "Test_Contrast")
      denDF <- if (!is.na(df) && df > 0) df else .mixedTermDF(model, term, "Test_Contrast")
      list(contrastvalue = estimate, contrastSE = sqrt(diag(covariance)),
           p = stats::pf(test$F, test$numDF, denDF, lower.tail = FALSE), F = test$F,
           Chi = test$F * test$numDF, numDF = test$numDF, denDF = denDF)
    }

    # Wald test of linear combinations of the fixed coefficients: L is one vector of
    # coefficients, or a matrix with one combination per row. The tests are nlme's for lme
    # and gls fits (denominator degrees of freedom: nlme's of the coefficients involved, the
    # smallest when they differ) and the F test of the residual degrees of freedom for lm.
    contrastLC <- function(model, L) {
      kind <- .mixedKind(model, "contrastLC")
      b <- TheModelCoefficients(model)
      L <- if (is.matrix(L)) L else matrix(L, nrow = 1)
      if (ncol(L) != length(b)) {
        stop(sprintf("contrastLC: %d coefficients given for the %d of the model", ncol(L),
                     length(b)), call. = FALSE)
      }
      V <- TheModelCoefficientsCovar(model)
      # nlme's tests of an lme fit by maximum likelihood widen the covariance by N / (N - p).
      tested <- V
      if (kind == "lme" && model$method == "ML") {
        tested <- V * model$dims$N / (model$dims$N - length(b))
      }
      test <- .mixedWald(L, b, tested, "contrastLC")
      denDF <- if (kind == "lme") min(model$fixDF$X[colSums(L != 0) > 0]) else
        TheModelResidualDF(model)
      list(cl = drop(L %*% b), EE = sqrt(diag(L %*% V %*% t(L))),
           p = stats::pf(test$F, test$numDF, denDF, lower.tail = FALSE), Fobs = test$F,
           numDF = test$numDF, denDF = denDF)
    }

    # TRUE when the columns of H (one combination each) are linearly independent.
    checklinearindependence <- function(H) {
      H <- as.matrix(H)
      qr(H)$rank == ncol(H)
    }
  }, support)
})
