# cmake -DWORDS=words.txt -DOUTPUT=words.inc -P embed_words.cmake writes one WordSlot initialiser a line.

file(READ ${WORDS} lines)
string(REGEX REPLACE "([A-Z]*)\r?\n" "{\"\\1\"},\n" initialisers "${lines}")
file(WRITE ${OUTPUT} "${initialisers}")
