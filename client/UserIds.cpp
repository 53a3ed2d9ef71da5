/*
 * Gives the two process-wide ids their storage, zero until set.
 */
#include "client/UserIds.h"

int brandid = 0;
int numid = 0;
