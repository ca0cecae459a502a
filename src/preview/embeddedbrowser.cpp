/*
 * Gives the abstract browser its out-of-line virtual destructor.
 */
#include "preview/embeddedbrowser.h"

EmbeddedBrowser::~EmbeddedBrowser() = default;
