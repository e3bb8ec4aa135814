# Type III tests of the fixed terms of a fitted lme, gls or lm model: the marginal (Wald)
# tests of the fit refitted with sum-to-zero contrasts for every factor of its fixed part.
# Adds to the environment "RCorvana:mixed" of lsmeans.r, whose helpers it uses: lsmeans.r is
# sourced first.
local({
  support <- if ("RCorvana:mixed" %in% search()) {
    as.environment("RCorvana:mixed")
  } else {
    attach(NULL, name = "RCorvana:mixed", warn.conflicts = FALSE)
  }
  evalq({
    # lme and gls: nlme's marginal tests (numDF, denDF, F-value, p-value). lm: sums of
    # squares, degrees of freedom, F and Pr(>F) of every term and the intercept, and the
    # residual row. The p-values are the last column.
    type3anova <- function(model, data) {
      kind <- .mixedKind(model, "type3anova")
      coded <- data
      for (v in intersect(.mixedFixedVariables(model), colnames(data))) {
        x <- coded[[v]]
        if (!is.factor(x) && !is.character(x)) next
        x <- as.factor(x)
        stats::contrasts(x) <- stats::contr.sum(nlevels(x))
        coded[[v]] <- x
      }
      # The fit's own call on the recoded rows, evaluated where the caller stands (its other
      # arguments, a correlation structure's values for one, live there).
      call <- stats::getCall(model)
      call$data <- quote(.type3anova.data)
      where <- new.env(parent = parent.frame())
      assign(".type3anova.data", coded, envir = where)
      refit <- eval(call, where)
      tests <- .mixedMarginalTests(refit, "type3anova")
      if (kind != "lm") return(tests)
      sigma2 <- summary(refit)$sigma^2
      data.frame(`Sum Sq` = c(tests[["F-value"]] * tests$numDF * sigma2,
                              sum(stats::residuals(refit)^2)),
                 Df = c(tests$numDF, refit$df.residual),
                 `F value` = c(tests[["F-value"]], NA),
                 `Pr(>F)` = c(tests[["p-value"]], NA),
                 row.names = c(rownames(tests), "Residuals"), check.names = FALSE)
    }
  }, support)
})
