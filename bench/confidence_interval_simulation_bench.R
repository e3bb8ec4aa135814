# R's time for bench/confidence_interval_simulation_bench.cpp, which runs this script after
# its own timing: 500 samples of n = 1000 drawn by inversion and their t intervals.
#   Rscript bench/confidence_interval_simulation_bench.R
set.seed(12345)
veces <- 5
t <- system.time(for (r in 1:veces) replicate(500, t.test(qnorm(runif(1000)))$conf.int))
cat(sprintf("R %-70s %9.1f ms cpu %9.1f ms real (mean of %d)\n",
            "replicate(500, t.test(qnorm(runif(1000)))$conf.int)",
            1000 * (t[["user.self"]] + t[["sys.self"]]) / veces, 1000 * t[["elapsed"]] / veces,
            veces))
