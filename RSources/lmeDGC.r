# Pairwise comparisons of the adjusted means of a term: the means with their covariance
# matrix and group sizes, Fisher's LSD test of two of them, and the DGC grouping (the
# average-linkage tree of the standardized differences, cut at a critical value).
# Adds to the environment "RCorvana:mixed" of lsmeans.r, whose helpers it uses: lsmeans.r is
# sourced first.
local({
  support <- if ("RCorvana:mixed" %in% search()) {
    as.environment("RCorvana:mixed")
  } else {
    attach(NULL, name = "RCorvana:mixed", warn.conflicts = FALSE)
  }
  evalq({
    # The rows of M that give the term's means, averaged over the other factors' levels.
    Linear.combination.to.estimate.a.mean <- function(model, data, term, M) {
      .mixedTermMeans(model, term, M, "Linear.combination.to.estimate.a.mean")$L
    }

    # The term's means (medias), their covariance matrix (covarmedias), the number of the
    # fit's cases behind each mean (n), and the square root of the mean variance of the
    # pairwise differences (AvgSEM) with the least significant difference it gives at the
    # level alpha with the term's error degrees of freedom (AvgDMS).
    MatrizDeDiferenciasDeMediasEstandarizadas <- function(model, data, term, M, alpha = 0.05) {
      caller <- "MatrizDeDiferenciasDeMediasEstandarizadas"
      means <- .mixedTermMeans(model, term, M, caller)
      cases <- data[validCases(model, data), means$factors, drop = FALSE]
      n <- vapply(.mixedKeys(means$combinations),
                  function(key) sum(.mixedKeys(cases) == key), integer(1))
      names(n) <- names(means$means)
      V <- means$cov
      differences <- outer(diag(V), diag(V), "+") - 2 * V
      pairs <- differences[upper.tri(differences)]
      avgSEM <- if (length(pairs)) sqrt(mean(pairs)) else NA_real_
      df <- .mixedTermDF(model, term, caller)
      list(medias = means$means, covarmedias = V, n = n,
           AvgSEMeansDiff_and_AvgDMS = list(AvgSEM = avgSEM,
                                            AvgDMS = stats::qt(1 - alpha / 2, df) * avgSEM))
    }

    # p-value of the t test of the difference between the means named name1 and name2.
    lmeLSD <- function(name1, name2, MDE, df) {
      means <- MDE$medias
      unknown <- setdiff(c(name1, name2), names(means))
      if (length(unknown)) {
        stop("lmeLSD: no mean is named ", paste(unknown, collapse = ", "), call. = FALSE)
      }
      V <- MDE$covarmedias
      difference <- means[[name1]] - means[[name2]]
      se <- sqrt(V[name1, name1] + V[name2, name2] - 2 * V[name1, name2])
      2 * stats::pt(-abs(difference / se), df)
    }

    # One row per mean: mean, standard error and DGC group. The groups are those of the
    # average-linkage tree of |d_ij| / se_ij cut at the height q, numbered from the group of
    # the largest mean; showplot draws the tree, with the cut, in the current device.
    lmeDGC <- function(MDE, q, showplot = FALSE, Title = "") {
      means <- MDE$medias
      V <- MDE$covarmedias
      if (!length(means) || !is.numeric(q) || length(q) != 1 || is.na(q)) {
        stop("lmeDGC: needs the means of MatrizDeDiferenciasDeMediasEstandarizadas and one ",
             "critical value", call. = FALSE)
      }
      group <- rep(1L, length(means))
      if (length(means) > 1) {
        se <- sqrt(outer(diag(V), diag(V), "+") - 2 * V)
        standardized <- abs(outer(means, means, "-")) / se
        diag(standardized) <- 0
        tree <- stats::hclust(stats::as.dist(standardized), method = "average")
        clusters <- stats::cutree(tree, h = q)
        group <- match(clusters, unique(clusters[order(means, decreasing = TRUE)]))
        if (isTRUE(showplot)) {
          graphics::plot(tree, main = Title, sub = "", xlab = "", ylab = "")
          graphics::abline(h = q, lty = 2)
        }
      }
      table <- cbind(mean = unname(means), SE = sqrt(unname(diag(V))), group = group)
      rownames(table) <- names(means)
      table
    }
  }, support)
})
