/*
 * Builds a navigation whose five quantities all lack a value for the same given reason.
 */
#include "Navigation.h"

SNavigation UnknownNavigation(Missing missing)
{
    return {{{}, missing}, {{}, missing}, {{}, missing}, {{}, missing}, {{}, missing}};
}
