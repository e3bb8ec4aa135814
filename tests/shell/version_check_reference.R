# The date serials of the check for a newer version, as R reads them (days from 1899-12-30).
origin <- "1899-12-30"
print(as.Date(43951, origin = origin))   # the program's update date
print(as.Date(44000, origin = origin))   # the newer version of the test documents
print(as.numeric(as.Date("9999-12-31") - as.Date(origin)))  # the last day that can be shown
print(format(as.Date(44000, origin = origin), "%d/%m/%Y"))
# Values (R 4.2):
# [1] "2020-04-30"
# [1] "2020-06-18"
# [1] 2958465
# [1] "18/06/2020"
