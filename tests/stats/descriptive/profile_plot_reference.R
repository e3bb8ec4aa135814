# The values each profile item holds in the profile test's fixture: each variable's valid
# values split by treatment, in record order (record 7 lacks its treatment and is left out).
trat <- c("a", "a", "b", "b", "a", "b", NA)
y1 <- c(1, 2, 3, 4, 5, 6, 100)
y2 <- c(10, NA, 30, 40, 50, 60, 100)
y3 <- c(0.5, 1.5, 2.5, NA, 4.5, 5.5, 100)
for (y in list(y1, y2, y3)) print(lapply(split(y, trat), function(v) v[!is.na(v)]))
# y1: a 1 2 5; b 3 4 6
# y2: a 10 50; b 30 40 60
# y3: a 0.5 1.5 4.5; b 2.5 5.5
# Without a classification every record counts:
for (y in list(y1, y2, y3)) print(y[!is.na(y)])
# 1 2 3 4 5 6 100; 10 30 40 50 60 100; 0.5 1.5 2.5 4.5 5.5 100
