# Values the axis pages' tests compare with: limit texts in fixed notation, the rounded ends
# that decide a number of decimals, and the day number of a typed date (days since
# 30 December 1899).
cat(sprintf("%.3f", c(0, 5, 1.23456)), "\n")
cat(sprintf("%.2f", c(0.001, 0.002)), "\n")
cat(sprintf("%.3f", c(0.001, 0.002)), "\n")
cat(sprintf("%.5f", c(0.001, 0.002)), "\n")
cat(as.numeric(as.Date("2020-02-01") - as.Date("1899-12-30")), "\n")
cat(as.numeric(as.Date("2020-03-15") - as.Date("1899-12-30")), "\n")
