# Writes the site's service worker (cmake -P, from the web build's site step): the template
# web/service_worker.js with this build's stamp, a hash of every file it caches, and their list.
#   -DTEMPLATE=web/service_worker.js -DSITE=build-web/site -DFILES="index.html;..."
set(stamp_input "")
set(listed "")
foreach(file IN LISTS FILES)
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND stamp_input "${file} ${hash}\n")
  if(listed)
    string(APPEND listed ", ")
  endif()
  string(APPEND listed "'${file}'")
endforeach()
string(SHA256 stamp "${stamp_input}")
string(SUBSTRING "${stamp}" 0 16 CORVINA_BUILD)
set(CORVINA_FILES "${listed}")
configure_file("${TEMPLATE}" "${SITE}/service_worker.js" @ONLY)
