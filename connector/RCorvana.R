# The R connector: one R workspace served over HTTP with JSON bodies, on 127.0.0.1 only.
#
# Started by the program's launcher "RCorvana" with one argument, "true" or "false" (use the
# R registered on the machine), which changes nothing here: the connector always runs in the
# installed R that runs this script. The shared token comes in RCORVANA_TOKEN and the
# subdomain in RCORVANA_SUBDOMAIN; RCORVANA_PARENT, when given, is the identifier of the
# program that started it, and the connector ends within a second or so of that program's
# end, however it ended. It serves "/<subdomain>/<resource>" on the current port
# of config.xml (beside this script) or, when that port is busy, on a free one, and then
# rewrites config.xml with the port it serves.
# When it cannot serve it writes config.html and ends.
#
# A request is refused (403, nothing run) unless its Host is the loopback address and port,
# it has no Origin header (so no web page in a browser can reach it) and it carries the
# subdomain and the token. An R error answers 500.
#
# Replies are {"result": ...}; vector resources answer arrays, also for one element. NA and
# NaN are null, Inf and -Inf the texts "Inf" and "-Inf"; texts are UTF-8.

local({
  suppressPackageStartupMessages({
    library(httpuv)
    library(jsonlite)
  })

  script <- sub("^--file=", "", grep("^--file=", commandArgs(FALSE), value = TRUE)[1])
  folder <- dirname(normalizePath(script))
  config_xml <- file.path(folder, "config.xml")
  config_html <- file.path(folder, "config.html")

  fail <- function(message) {
    writeLines(c("<html><body>", paste0("<p>RCorvana could not serve: ",
                 gsub("<", "&lt;", message, fixed = TRUE), "</p>"), "</body></html>"),
               config_html)
    quit(save = "no", status = 1)
  }

  token <- Sys.getenv("RCORVANA_TOKEN")
  subdomain <- Sys.getenv("RCORVANA_SUBDOMAIN")
  parent <- suppressWarnings(as.integer(Sys.getenv("RCORVANA_PARENT", NA)))
  # Not for R's own child processes.
  Sys.unsetenv(c("RCORVANA_TOKEN", "RCORVANA_SUBDOMAIN", "RCORVANA_PARENT"))
  if (!nzchar(token) || !grepl("^[A-Za-z0-9]+$", subdomain))
    fail("the token or the subdomain is missing")

  if (!isTRUE(l10n_info()[["UTF-8"]]))
    invisible(suppressWarnings(Sys.setlocale("LC_CTYPE", "C.UTF-8")))
  options(warn = 1)

  # --- The port file: the values between ">" and "<", in line order.
  read_ports <- function() {
    lines <- if (file.exists(config_xml)) readLines(config_xml, warn = FALSE) else character()
    values <- regmatches(lines, regexpr(">[^<]*<", lines))
    values <- substring(values, 2, nchar(values) - 1)
    values <- values[nzchar(trimws(values))]
    ports <- suppressWarnings(as.integer(trimws(values)))
    if (length(ports) < 4 || anyNA(ports[1:4])) ports <- 8080:8083
    ports[1:4]
  }
  write_ports <- function(ports) {
    temporary <- paste0(config_xml, ".tmp")
    writeLines(c('<?xml version="1.0" encoding="UTF-8"?>', "<ports>",
                 paste0("  <currentPort>", ports[1], "</currentPort>"),
                 paste0("  <port1>", ports[2], "</port1>"),
                 paste0("  <port2>", ports[3], "</port2>"),
                 paste0("  <port3>", ports[4], "</port3>"),
                 "</ports>"), temporary)
    if (!file.rename(temporary, config_xml)) fail("config.xml cannot be written")
  }

  # --- The program that started the connector. When it is this process's parent, its end
  # shows as a change of parent (an ended parent may linger as a zombie, which a signal 0
  # still finds); otherwise signal 0 tells whether it runs.
  parent_id <- function() {
    stat <- tryCatch(readLines("/proc/self/stat", warn = FALSE), error = function(e) character())
    if (!length(stat)) return(NA_integer_)
    fields <- strsplit(sub("^.*\\) ", "", stat[1]), " ", fixed = TRUE)[[1]]
    suppressWarnings(as.integer(fields[2]))
  }
  watch_parent_id <- !is.na(parent) && identical(parent_id(), parent)
  parent_alive <- function() {
    if (is.na(parent)) TRUE
    else if (watch_parent_id) identical(parent_id(), parent)
    else isTRUE(tools::pskill(parent, 0L))
  }

  # --- JSON.
  json_logical <- function(x) ifelse(is.na(x), "null", ifelse(x, "true", "false"))
  json_integer <- function(x) ifelse(is.na(x), "null", as.character(x))
  # The shortest of 15 or 17 significant digits that reads back as the same double.
  json_double <- function(x) {
    text <- sprintf("%.15g", x)
    inexact <- which(suppressWarnings(as.numeric(text)) != x)
    text[inexact] <- sprintf("%.17g", x[inexact])
    infinite <- which(is.infinite(x))
    text[infinite] <- ifelse(x[infinite] > 0, '"Inf"', '"-Inf"')
    text[is.na(x)] <- "null"
    text
  }
  json_string <- function(x) {
    x <- enc2utf8(as.character(x))
    vapply(x, function(s) as.character(toJSON(s, auto_unbox = TRUE)), "", USE.NAMES = FALSE)
  }
  scalar <- function(encode) function(value) encode(if (length(value)) value[[1]] else NA)
  vector_of <- function(encode) function(value) paste0("[", paste(encode(value), collapse = ","), "]")
  # The same array as vector_of(json_string) in one call: a call a text costs about a
  # hundred times more, which a column of a million texts cannot afford.
  json_string_array <- function(x) as.character(toJSON(enc2utf8(as.character(x))))

  reply <- function(status, body) {
    list(status = status, headers = list("Content-Type" = "application/json; charset=utf-8"),
         body = body)
  }
  result <- function(text) reply(200L, paste0('{"result":', text, "}"))
  refuse <- function(status) reply(status, '{"error":"refused"}')

  # --- The workspace: every request evaluates in the global environment.
  evaluate <- function(code) eval(parse(text = code, keep.source = FALSE), envir = globalenv())
  posted <- function(field, convert) function(data) {
    value <- data[[field]]
    assign(data[["varName"]], convert(if (is.list(value) && !length(value)) NULL else value),
           envir = globalenv())
    reply(200L, "{}")
  }
  expression_as <- function(convert, encode) function(data) {
    result(encode(convert(evaluate(data[["expresion"]]))))
  }

  resources <- list(
    evaluateNoResult = list("POST", function(data) {
      evaluate(data[["expresion"]])
      reply(200L, "{}")
    }),
    evalExpresionForBoolResult = list("POST", expression_as(as.logical, scalar(json_logical))),
    evalExpresionForIntResult = list("POST", expression_as(as.integer, scalar(json_integer))),
    evalExpresionForDoubleResult = list("POST", expression_as(as.numeric, scalar(json_double))),
    evalExpresionForStringResult = list("POST", expression_as(as.character, scalar(json_string))),
    getBooleanVector = list("POST", expression_as(as.logical, vector_of(json_logical))),
    getIntVector = list("POST", expression_as(as.integer, vector_of(json_integer))),
    getDoubleVector = list("POST", expression_as(as.numeric, vector_of(json_double))),
    getStringVector = list("POST", expression_as(as.character, json_string_array)),
    setBooleanVector = list("POST", posted("arrayBoolean", as.logical)),
    setIntVector = list("POST", posted("arrayInt", as.integer)),
    setDoubleVector = list("POST", posted("arrayDouble", as.numeric)),
    setStringVector = list("POST", posted("arrayString", function(v) enc2utf8(as.character(v)))),
    getWorkingDirectory = list("GET", function(query) result(json_string(getwd()))),
    setWorkingDirectory = list("GET", function(query) {
      setwd(query[["directory"]])
      reply(200L, "{}")
    }),
    setSource = list("GET", function(query) {
      source(query[["fileName"]], local = globalenv(), encoding = "UTF-8")
      reply(200L, "{}")
    }),
    setStringVar = list("GET", function(query) {
      assign(query[["varName"]], enc2utf8(query[["value"]]), envir = globalenv())
      reply(200L, "{}")
    }),
    getStringVarByName = list("GET", function(query) {
      result(scalar(json_string)(as.character(get(query[["varName"]], envir = globalenv()))))
    })
  )

  parse_query <- function(text) {
    text <- sub("^\\?", "", text)
    if (!nzchar(text)) return(list())
    pairs <- strsplit(text, "&", fixed = TRUE)[[1]]
    cut <- regexpr("=", pairs, fixed = TRUE)
    keys <- ifelse(cut > 0, substring(pairs, 1, cut - 1), pairs)
    values <- ifelse(cut > 0, substring(pairs, cut + 1), "")
    values <- decodeURIComponent(values)
    Encoding(values) <- "UTF-8"
    query <- as.list(values)
    names(query) <- decodeURIComponent(keys)
    query
  }

  serving_port <- NA_integer_
  prefix <- paste0("/", subdomain, "/")
  allowed_hosts <- function() paste0(c("127.0.0.1:", "localhost:"), serving_port)

  handle <- function(req) {
    if (!is.null(req$HTTP_ORIGIN)) return(refuse(403L))
    if (is.null(req$HTTP_HOST) || !(tolower(req$HTTP_HOST) %in% allowed_hosts()))
      return(refuse(403L))
    path <- req$PATH_INFO
    if (!startsWith(path, prefix)) return(refuse(403L))
    resource <- resources[[substring(path, nchar(prefix) + 1)]]
    if (is.null(resource)) return(refuse(404L))
    if (!identical(req$REQUEST_METHOD, resource[[1]])) return(refuse(405L))
    data <- if (resource[[1]] == "POST") {
      body <- rawToChar(req$rook.input$read())
      Encoding(body) <- "UTF-8"
      tryCatch(fromJSON(body, simplifyVector = TRUE), error = function(e) NULL)
    } else {
      parse_query(req$QUERY_STRING)
    }
    if (!is.list(data) || !identical(data[["token"]], token)) return(refuse(403L))
    tryCatch(resource[[2]](data), error = function(e) {
      reply(500L, paste0('{"error":', json_string(conditionMessage(e)), "}"))
    })
  }

  # R's progress bar of Windows: stand-ins that do nothing, on the search path, so that
  # analyses that drive one run here too.
  stand_ins <- new.env()
  local({
    winProgressBar <- function(title = "", label = "", min = 0, max = 1, initial = 0,
                               width = 300, ...) {
      structure(list(value = initial), class = "winProgressBar")
    }
    setWinProgressBar <- function(pb, value, title = NULL, label = NULL) invisible(NULL)
    getWinProgressBar <- function(pb) pb$value
  }, envir = stand_ins)
  attach(stand_ins, name = "RCorvana:progress", warn.conflicts = FALSE)
  registerS3method("close", "winProgressBar", function(con, ...) invisible(NULL),
                   envir = baseenv())

  # --- Serve: the configured port, else one of the other three, else a free one.
  listen <- function(candidate) {
    tryCatch(startServer("127.0.0.1", candidate, list(call = handle)), error = function(e) NULL)
  }
  ports <- read_ports()
  server <- NULL
  for (candidate in c(ports, rep(NA, 20))) {
    if (is.na(candidate))
      candidate <- tryCatch(randomPort(host = "127.0.0.1"), error = function(e) NA)
    if (is.na(candidate)) next
    server <- listen(candidate)
    if (!is.null(server)) {
      serving_port <- candidate
      break
    }
  }
  if (is.null(server)) fail("no port is free on 127.0.0.1")
  write_ports(c(serving_port, ports[2:4]))
  repeat {
    service(1000)
    if (!parent_alive()) quit(save = "no", status = 0)
  }
})
