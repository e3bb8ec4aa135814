# Day numbers (days since 30 December 1899) of the dates the cut-line tests type.
as.numeric(as.Date("2020-02-01") - as.Date("1899-12-30"))  # 43862
as.numeric(as.Date("2020-03-15") - as.Date("1899-12-30"))  # 43905
# A line at 10 on a log axis from 1 to 100 lies halfway: log(10) / log(100)
(log(10) - log(1)) / (log(100) - log(1))  # 0.5
# A red fill at opacity 0.3 over white: the green and blue channels
255 * (1 - 0.3)  # 178.5
