# R's time for bench/formula_plotter_bench.cpp: curve() of the same ten formulas, 5,000
# points each from 1 to 4, drawn on a null device.
#   Rscript bench/formula_plotter_bench.R
pdf(NULL)
formulas <- c("log(x)", "(x-1.5)^2", "sqrt(x)+exp(-x)", "sin(x)*cos(x)", "x^3-2*x",
              "1/(1+x^2)", "exp(-x^2/2)", "abs(x-2)", "log(x)*x", "(x+1)/(x-0.5)")
t <- system.time(for (f in formulas)
  eval(parse(text = sprintf("curve(%s, from = 1, to = 4, n = 5000, add = %s)", f,
                            if (f == formulas[1]) "FALSE" else "TRUE"))))
cat(sprintf("R curve(), 10 formulas x 5,000 points %9.1f ms cpu %9.1f ms real\n",
            1000 * (t[["user.self"]] + t[["sys.self"]]), 1000 * t[["elapsed"]]))
invisible(dev.off())
