# Writes the text of the description IN into the source file OUT as the
# std::string_view SYMBOL. Run by toolkit_embed_description.
file(READ "${IN}" text)
string(FIND "${text}" ")description\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${IN} must not contain )description\"")
endif()
file(WRITE "${OUT}" "#include <string_view>\nextern const std::string_view ${SYMBOL};\nconst std::string_view ${SYMBOL} = R\"description(${text})description\";\n")
