#include "testform.h"
