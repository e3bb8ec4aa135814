# The same runs as bench/resampling_bench.cpp in base R: 250 bootstrap samples of 100,000
# values with the mean, the standard deviation and the median, and the jackknife of 10,000
# values with the mean and the variance.
#   Rscript bench/resampling_bench.R
valores <- function(n) ((seq_len(n) * 7919) %% 1000003) / 100
x <- valores(100000)
set.seed(2024)
print(system.time(replicate(250, {
  m <- sample(x, replace = TRUE)
  c(mean(m), sd(m), quantile(m, 0.5, type = 1))
})))
y <- valores(10000)
print(system.time(sapply(seq_along(y), function(i) {
  m <- y[-i]
  c(mean(m), var(m))
})))
